#pragma once
// Strict reading of JSON data assets. A reader points at one node of a document
// and knows its file and JSON path, so every error names both:
//   "assets/data/SO_BlockData.json: /blockData/2/hp: expected an integer, got a string"
// Errors throw AssetError; keys that nothing read are reported as warnings once
// the whole asset has been read (see Assets::Load).
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The values a field accepts: `min` to `max`, both included, or only values
// above `min` when `aboveMin` is set (a duration or a size that must not be 0).
// Every limit a loader sets sits beside its field with the reason for it.
template <class T>
struct Limits {
  T min;
  T max;
  bool aboveMin = false;
};

class JsonReader {
 public:
  // Shared by every reader of one document: which paths were read.
  struct Context {
    std::string file;
    std::set<std::string> visited;
  };

  JsonReader(const nlohmann::json& node, std::shared_ptr<Context> context, std::string path);

  const std::string& Path() const { return path_; }
  const std::string& File() const { return context_->file; }
  const nlohmann::json& Node() const { return *node_; }
  bool Has(std::string_view key) const;

  template <class T>
  T Required(std::string_view key) const {
    return Convert<T>(Field(key));
  }
  template <class T>
  T Optional(std::string_view key, T fallback) const {
    if (!Has(key)) return fallback;
    return Convert<T>(Field(key));
  }
  // The same, refusing a value outside `limits` with the field's path.
  template <class T>
  T Required(std::string_view key, Limits<T> limits) const {
    return Within(key, Required<T>(key), limits);
  }
  template <class T>
  T Optional(std::string_view key, T fallback, Limits<T> limits) const {
    if (!Has(key)) return fallback;
    return Within(key, Required<T>(key), limits);
  }
  // A required enum given by name: `names` lists the accepted spellings in value order.
  int RequiredEnum(std::string_view key, const std::vector<std::string_view>& names) const;

  JsonReader Object(std::string_view key) const;
  // Calls `read` for each element of the required array `key`.
  void ForEach(std::string_view key, const std::function<void(const JsonReader&)>& read) const;
  // Calls `read` for each element of this node, which must be an array.
  void ForEachElement(const std::function<void(const JsonReader&)>& read) const;
  template <class T>
  std::vector<T> Array(std::string_view key,
                       const std::function<T(const JsonReader&)>& read) const {
    std::vector<T> out;
    ForEach(key, [&](const JsonReader& r) { out.push_back(read(r)); });
    return out;
  }

  // This node converted as a value (for arrays of numbers or strings).
  template <class T>
  T As() const {
    return Convert<T>(*this);
  }

  [[noreturn]] void Fail(std::string_view what) const;
  // Fails naming the field `key` of this node (a value of the right type but out of range).
  [[noreturn]] void FailAt(std::string_view key, std::string_view what) const;

  // Fails when two rows of the array `key` share the value of their field
  // `field`: lookups take the first match, so the later row could never be used.
  template <class Row, class IndexOf>
  void RequireUnique(std::string_view key, std::string_view field, const std::vector<Row>& rows,
                     IndexOf indexOf) const {
    std::map<long long, std::size_t> first;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const long long index = indexOf(rows[i]);
      const auto [at, added] = first.emplace(index, i);
      if (!added) {
        FailAtPath(path_ + "/" + EscapeKey(key) + "/" + std::to_string(i) + "/" + EscapeKey(field),
                   std::to_string(index) + " is already the " + std::string(field) + " of row " +
                       std::to_string(at->second));
      }
    }
  }

  // Keys of the document that no reader asked for, as JSON paths.
  static std::vector<std::string> Unread(const nlohmann::json& root, const Context& context);

  // A key as it stands in a JSON path ("~" and "/" escaped).
  static std::string EscapeKey(std::string_view key);
  // Text from a file made safe for one log line: control bytes shown as \xNN
  // and anything past `maxShown` bytes cut, so a hostile key cannot forge or
  // flood lines. Paths keep to the default; messages, which list the accepted
  // names, get more room.
  static constexpr std::size_t kShownPath = 300;
  static constexpr std::size_t kShownMessage = 2000;
  static std::string Printable(std::string_view text, std::size_t maxShown = kShownPath);

 private:
  JsonReader Field(std::string_view key) const;
  [[noreturn]] void FailAtPath(const std::string& path, std::string_view what) const;
  void RequireObject() const;

  template <class T>
  static T Convert(const JsonReader& r);
  template <class T>
  T Within(std::string_view key, T value, const Limits<T>& limits) const {
    const bool low = limits.aboveMin ? !(value > limits.min) : !(value >= limits.min);
    if (low || !(value <= limits.max)) FailAt(key, OutOfLimits(value, limits));
    return value;
  }
  static std::string OutOfLimits(int value, const Limits<int>& limits);
  static std::string OutOfLimits(float value, const Limits<float>& limits);

  const nlohmann::json* node_;
  std::shared_ptr<Context> context_;
  std::string path_;
};

template <>
int JsonReader::Convert<int>(const JsonReader& r);
template <>
float JsonReader::Convert<float>(const JsonReader& r);
template <>
bool JsonReader::Convert<bool>(const JsonReader& r);
template <>
std::string JsonReader::Convert<std::string>(const JsonReader& r);
template <>
Vector2 JsonReader::Convert<Vector2>(const JsonReader& r);
template <>
Vector3 JsonReader::Convert<Vector3>(const JsonReader& r);
template <>
Color JsonReader::Convert<Color>(const JsonReader& r);

}  // namespace engine
