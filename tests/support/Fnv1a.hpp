#pragma once
// FNV-1a, for tests that pin generated data (pixels, samples) by a short hash:
// a change of a single byte anywhere shows.
#include <cstdint>
#include <cstdio>
#include <string>

namespace testing_support {

class Fnv1a {
 public:
  void Byte(std::uint8_t b) { h_ = (h_ ^ b) * 1099511628211ull; }
  // Little-endian, whatever the machine.
  void Word(std::uint32_t v) {
    for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::string Hex() const {
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h_));
    return out;
  }

 private:
  std::uint64_t h_ = 14695981039346656037ull;
};

}  // namespace testing_support
