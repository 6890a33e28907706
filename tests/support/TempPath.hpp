#pragma once
// A scratch file path for one test process. Every test runs as its own process
// and several checkouts of the project may test on one machine at once, so the
// process id keeps two runs of the same test from sharing a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace testing_support {

inline std::string TempPath(const std::string& stem, const std::string& extension) {
  return ::testing::TempDir() + stem + "_" + std::to_string(::getpid()) + extension;
}

}  // namespace testing_support
