#pragma once
// The loaders that read outside data, each as one entry point that takes raw
// bytes. The libFuzzer programs and the corpus replay call the same entries, so
// an input found by fuzzing replays exactly through the normal build.
//
// A loader's own refusal (engine::AssetError, engine::AudioClipError) is the
// expected answer to bad data and is swallowed here. Anything else escapes: an
// exception of another type, a sanitizer report or a hang is a finding.
#include <cstdint>
#include <span>
#include <string_view>

namespace testing_support {

struct FuzzTarget {
  std::string_view name;
  // True when the input loaded, false when the loader refused it.
  bool (*run)(std::span<const std::uint8_t> bytes);
};

class FuzzTargets {
 public:
  static std::span<const FuzzTarget> All();
  // The entry named `name`, or nullptr.
  static const FuzzTarget* Find(std::string_view name);
};

}  // namespace testing_support
