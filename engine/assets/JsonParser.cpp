#include "engine/assets/JsonParser.hpp"

#include <unordered_set>
#include <vector>

#include "engine/assets/JsonReader.hpp"

namespace engine {
namespace {

// Follows the parser's events to know the JSON path of the value being read
// and the keys each open object already holds.
class PathTracker {
 public:
  explicit PathTracker(const std::string& name) : name_(name) {}

  bool OnEvent(nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
    using Event = nlohmann::json::parse_event_t;
    switch (event) {
      case Event::object_start:
      case Event::array_start:
        if (static_cast<int>(stack_.size()) >= JsonParser::kMaxDepth) {
          Fail("nested deeper than " + std::to_string(JsonParser::kMaxDepth) + " levels");
        }
        stack_.push_back({event == Event::object_start, {}, 0, {}});
        break;
      case Event::key: {
        Frame& top = stack_.back();
        top.key = parsed.get<std::string>();
        if (!top.keys.insert(top.key).second) Fail("duplicate key (a second one in this object)");
        break;
      }
      case Event::object_end:
      case Event::array_end:
        stack_.pop_back();
        ElementDone();
        break;
      case Event::value:
        ElementDone();
        break;
    }
    return true;
  }

  // The JSON pointer of the value the parser is at: "" for the document itself.
  std::string Path() const {
    std::string path;
    for (const Frame& f : stack_) {
      if (f.object) {
        if (!f.keys.empty()) path += "/" + JsonReader::EscapeKey(f.key);
      } else {
        path += "/" + std::to_string(f.index);
      }
    }
    return path;
  }

  [[noreturn]] void Fail(const std::string& what) const {
    const std::string path = Path();
    throw AssetError(name_ + ": " + JsonReader::Printable(path.empty() ? "/" : path) + ": " + what);
  }

 private:
  struct Frame {
    bool object;
    std::string key;    // the key whose value is being read
    std::size_t index;  // elements of an array read so far
    std::unordered_set<std::string> keys;
  };

  void ElementDone() {
    if (!stack_.empty() && !stack_.back().object) ++stack_.back().index;
  }

  const std::string& name_;
  std::vector<Frame> stack_;
};

// "line L col C" of the byte at `offset` (0-based).
std::string Where(std::string_view text, std::size_t offset) {
  if (offset > text.size()) offset = text.size();
  std::size_t line = 1;
  std::size_t lineStart = 0;
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + " col " + std::to_string(offset - lineStart + 1);
}

// nlohmann's message without its "[json.exception.x.y]" tag and its own position.
std::string Reason(const std::string& what) {
  std::size_t from = what.find("] ");
  from = from == std::string::npos ? 0 : from + 2;
  if (const std::size_t at = what.find("parse error", from); at != std::string::npos) {
    if (const std::size_t colon = what.find(": ", at); colon != std::string::npos) {
      from = colon + 2;
    }
  }
  return what.substr(from);
}

}  // namespace

nlohmann::json JsonParser::Parse(std::string_view text, const std::string& name) {
  if (text.size() > kMaxBytes) {
    throw AssetError(name + ": " + std::to_string(text.size()) + " bytes, more than the " +
                     std::to_string(kMaxBytes >> 20) + " MiB a data asset may have");
  }
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) {
    throw AssetError(name + ": " + Where(text, nul) + ": NUL byte in the text");
  }
  PathTracker tracker(name);
  try {
    return nlohmann::json::parse(
        text, [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
          return tracker.OnEvent(event, parsed);
        });
  } catch (const nlohmann::json::parse_error& e) {
    const std::size_t offset = e.byte == 0 ? 0 : e.byte - 1;
    throw AssetError(name + ": " + Where(text, offset) + ": malformed JSON: " + Reason(e.what()));
  } catch (const nlohmann::json::exception& e) {
    // A number out of range for a double, met while its value was being read.
    tracker.Fail(Reason(e.what()));
  }
}

}  // namespace engine
