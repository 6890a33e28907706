#pragma once
// The strict JSON text reader under every data asset. nlohmann's parser takes
// anything JSON allows; an asset must be more careful than that:
//   - at most kMaxBytes of text and kMaxDepth levels of nesting, so a runaway
//     file is refused before it costs memory or stack;
//   - no NUL byte (text after one would be silently ignored by some readers);
//   - no key twice in one object (nlohmann keeps the last and says nothing);
//   - a number no double can hold ("1e400") is an error at its JSON path, not
//     an exception that names no file.
// Every failure is an AssetError of the form "file: /json/path: reason", or
// "file: line L col C: reason" where the text is not JSON at all.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class JsonParser {
 public:
  // The largest shipped asset is under 2 KB; 16 MiB leaves any hand-made or
  // generated table room and stops an endless file early.
  static constexpr std::size_t kMaxBytes = std::size_t{16} << 20;
  // The deepest shipped asset nests four levels.
  static constexpr int kMaxDepth = 64;

  // `name` is the file as messages name it. Throws AssetError.
  static nlohmann::json Parse(std::string_view text, const std::string& name);
};

}  // namespace engine
