// One libFuzzer program per loader; DEEPVEIN_FUZZ_TARGET names its entry.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.hpp"
#include "tests/fuzz/FuzzTargets.hpp"

namespace {
const testing_support::FuzzTarget* target = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Every mutated input would print its unknown-field warnings: millions of lines.
  engine::Log::SetMinLevel(engine::LogLevel::Error);
  target = testing_support::FuzzTargets::Find(DEEPVEIN_FUZZ_TARGET);
  if (target == nullptr) {
    std::fprintf(stderr, "no fuzz entry named %s\n", DEEPVEIN_FUZZ_TARGET);
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)target->run({data, size});
  return 0;
}
