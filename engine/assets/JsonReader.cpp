/*
 * Turns nodes of a parsed JSON document into typed values and stops with an AssetError naming the
 * file and JSON path when a value does not fit. A reader pairs one node with its path; Field and
 * ForEachElement make child readers that share one Context. Constructing a reader records its path
 * in that Context. Unread later walks the document against those records, so it has to run after
 * the reading is done. The Convert specializations check a node's type before taking its value.
 */
#include "engine/assets/JsonReader.hpp"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace engine {
namespace {

std::string Escape(std::string_view key) { return JsonReader::EscapeKey(key); }

// Short and exact enough for a message: 0.05, 1e+06, 3600.
std::string Number(double v) {
  char text[32];
  // %g keeps six significant digits, so a message may show a rounded value: 1234567 prints as
  // 1.23457e+06.
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// The names carry their article because callers append them straight after "got ". Both integer
// kinds share one name, while 3.0 counts as "a number".
const char* TypeName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null:
      return "null";
    case nlohmann::json::value_t::object:
      return "an object";
    case nlohmann::json::value_t::array:
      return "an array";
    case nlohmann::json::value_t::string:
      return "a string";
    case nlohmann::json::value_t::boolean:
      return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
      return "an integer";
    case nlohmann::json::value_t::number_float:
      return "a number";
    default:
      return "something else";
  }
}

}  // namespace

// The node is kept by pointer, so the document must outlive the reader and its children. The path
// is marked visited here, whether or not the value is later converted.
JsonReader::JsonReader(const nlohmann::json& node, std::shared_ptr<Context> context,
                       std::string path)
    : node_(&node), context_(std::move(context)), path_(std::move(path)) {
  context_->visited.insert(path_);
}

std::string JsonReader::EscapeKey(std::string_view key) {
  // JSON pointer escaping, so paths stay unambiguous.
  std::string out;
  // One pass over the input keeps the inserted '~' from being escaped again: "a/b~c" becomes
  // "a~1b~0c".
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// maxShown counts bytes of the input, not of the result: a control byte such as a newline uses one
// of them but prints as the four characters \x0A.
std::string JsonReader::Printable(std::string_view text, std::size_t maxShown) {
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < maxShown; ++i) {
    // Where char is signed, bytes of UTF-8 text from 0x80 up would be negative and pass for
    // control characters without this cast.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > maxShown) out += "...";
  return out;
}

void JsonReader::Fail(std::string_view what) const {
  throw AssetError(context_->file + ": " + Printable(path_.empty() ? "/" : path_) + ": " +
                   Printable(what, kShownMessage));
}

// Names a child by key without building a reader for it, so the child need not exist and is not
// marked visited.
void JsonReader::FailAt(std::string_view key, std::string_view what) const {
  FailAtPath(path_ + "/" + Escape(key), what);
}

void JsonReader::FailAtPath(const std::string& path, std::string_view what) const {
  throw AssetError(context_->file + ": " + Printable(path) + ": " + Printable(what, kShownMessage));
}

// An exclusive minimum is shown as the next whole number: min 0 with aboveMin reads "from 1". The
// float version has no such neighbour and says "above 0".
std::string JsonReader::OutOfLimits(int value, const Limits<int>& limits) {
  return "expected a whole number from " +
         std::to_string(limits.aboveMin ? limits.min + 1 : limits.min) + " to " +
         std::to_string(limits.max) + ", got " + std::to_string(value);
}

std::string JsonReader::OutOfLimits(float value, const Limits<float>& limits) {
  return std::string("expected a number ") + (limits.aboveMin ? "above " : "from ") +
         Number(limits.min) + (limits.aboveMin ? " and up to " : " to ") + Number(limits.max) +
         ", got " + Number(value);
}

void JsonReader::RequireObject() const {
  if (!node_->is_object()) Fail(std::string("expected an object, got ") + TypeName(*node_));
}

// False for a node that is not an object, true for a key holding null. Asking does not mark the
// key visited, so a field that is merely probed still turns up in Unread.
bool JsonReader::Has(std::string_view key) const {
  return node_->is_object() && node_->contains(key);
}

JsonReader JsonReader::Field(std::string_view key) const {
  // Checked before the lookup, since find() on a non-object returns end() and a wrong type would
  // be reported as a missing field.
  RequireObject();
  auto it = node_->find(key);
  // Reported at the parent's path, with the key in the message.
  if (it == node_->end()) Fail("missing required field '" + std::string(key) + "'");
  return JsonReader(*it, context_, path_ + "/" + Escape(key));
}

JsonReader JsonReader::Object(std::string_view key) const {
  JsonReader r = Field(key);
  r.RequireObject();
  return r;
}

void JsonReader::ForEach(std::string_view key,
                         const std::function<void(const JsonReader&)>& read) const {
  Field(key).ForEachElement(read);
}

// Elements are visited in order with 0-based indices in their paths; an empty array makes no
// calls. The reader passed in is a temporary, so a callback must copy it to keep it.
void JsonReader::ForEachElement(const std::function<void(const JsonReader&)>& read) const {
  if (!node_->is_array()) Fail(std::string("expected an array, got ") + TypeName(*node_));
  for (std::size_t i = 0; i < node_->size(); ++i) {
    read(JsonReader((*node_)[i], context_, path_ + "/" + std::to_string(i)));
  }
}

// Returns the position in `names`, so the order of that list is part of the contract with the
// caller. Matching is exact, including case.
int JsonReader::RequiredEnum(std::string_view key,
                             const std::vector<std::string_view>& names) const {
  JsonReader r = Field(key);
  if (!r.node_->is_string()) r.Fail(std::string("expected a name, got ") + TypeName(*r.node_));
  const std::string& value = r.node_->get_ref<const std::string&>();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == value) return static_cast<int>(i);
  }
  std::string list;
  for (std::string_view n : names) list += (list.empty() ? "" : ", ") + std::string(n);
  r.Fail("unknown value '" + value + "' (expected one of: " + list + ")");
}

template <>
int JsonReader::Convert<int>(const JsonReader& r) {
  const nlohmann::json& j = *r.node_;
  // Range-checked in the type nlohmann holds: an unsigned above the signed
  // range read as a signed one would wrap into a small negative number.
  if (j.is_number_unsigned()) {
    const auto v = j.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(INT32_MAX)) r.Fail("integer out of range, got " + j.dump());
    return static_cast<int>(v);
  }
  // is_number_integer() also holds for unsigned values, which is why the unsigned test comes
  // first.
  if (j.is_number_integer()) {
    const auto v = j.get<std::int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) r.Fail("integer out of range, got " + j.dump());
    return static_cast<int>(v);
  }
  // Fractions end here, and so does 3.0, which nlohmann stores as a float.
  r.Fail(std::string("expected an integer, got ") + TypeName(j));
}

template <>
float JsonReader::Convert<float>(const JsonReader& r) {
  const nlohmann::json& j = *r.node_;
  // Integers are accepted too: 5 reads as 5.0f.
  if (!j.is_number()) r.Fail(std::string("expected a number, got ") + TypeName(j));
  const double v = j.get<double>();
  // Checked against the float's own range before the conversion, which would
  // be undefined past it: 1e39 is a fine double and no float at all.
  if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(FLT_MAX)) {
    r.Fail("expected a finite number within the range of a float, got " + Number(v));
  }
  return static_cast<float>(v);
}

template <>
bool JsonReader::Convert<bool>(const JsonReader& r) {
  if (!r.node_->is_boolean())
    r.Fail(std::string("expected true or false, got ") + TypeName(*r.node_));
  return r.node_->get<bool>();
}

template <>
std::string JsonReader::Convert<std::string>(const JsonReader& r) {
  if (!r.node_->is_string()) r.Fail(std::string("expected a string, got ") + TypeName(*r.node_));
  return r.node_->get<std::string>();
}

// Every element is read as a float of its own, so a bad one is named by its
// index; the count must be exact.
static std::vector<float> Floats(const JsonReader& r, std::size_t minCount, std::size_t maxCount,
                                 const char* what) {
  const nlohmann::json& j = r.Node();
  if (!j.is_array()) r.Fail(std::string("expected ") + what + ", got " + TypeName(j));
  // The callers index the result without checking, so they depend on minCount being enforced here.
  if (j.size() < minCount || j.size() > maxCount) {
    r.Fail(std::string("expected ") + what + ", got " + std::to_string(j.size()) + " numbers");
  }
  std::vector<float> out;
  r.ForEachElement([&](const JsonReader& e) { out.push_back(e.As<float>()); });
  return out;
}

template <>
Vector2 JsonReader::Convert<Vector2>(const JsonReader& r) {
  const auto f = Floats(r, 2, 2, "[x, y]");
  return {f[0], f[1]};
}

template <>
Vector3 JsonReader::Convert<Vector3>(const JsonReader& r) {
  const auto f = Floats(r, 3, 3, "[x, y, z]");
  return {f[0], f[1], f[2]};
}

template <>
Color JsonReader::Convert<Color>(const JsonReader& r) {
  const nlohmann::json& j = r.Node();
  if (j.is_string()) {
    // "#RRGGBB" or "#RRGGBBAA"
    const std::string s = j.get<std::string>();
    // The length test comes first so that s[0] exists. With six or eight hex digits assured, stoul
    // cannot throw and the value fits 32 bits.
    const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shapeOk) r.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    std::uint32_t v = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    // Without alpha digits the colour is opaque: "#FF8000" gives 0xFF8000, then 0xFF8000FF.
    if (s.size() == 7) v = (v << 8) | 0xFF;
    return Color::FromRgba(v);
  }
  const auto f = Floats(r, 3, 4, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
  // Components run 0..1; a 255 is most likely a byte value that wants dividing.
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (!(f[i] >= 0.0f && f[i] <= 1.0f)) {
      r.Fail("colour component " + std::to_string(i) + " is " + Number(f[i]) +
             ", expected a value from 0 to 1");
    }
  }
  return {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
}

// Paths are built exactly as Field and ForEachElement build them, escaping included; a difference
// would report fields that were read.
std::vector<std::string> JsonReader::Unread(const nlohmann::json& root, const Context& context) {
  std::vector<std::string> out;
  std::function<void(const nlohmann::json&, const std::string&)> walk =
      [&](const nlohmann::json& node, const std::string& path) {
        if (node.is_object()) {
          for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string child = path + "/" + Escape(it.key());
            if (context.visited.count(child) == 0) {
              // An unvisited field is listed without descending into it. With just /a read in
              // {"a":{"b":1},"c":{"d":2}}, the result is /a/b and /c, not /c/d.
              out.push_back(child);
            } else {
              walk(it.value(), child);
            }
          }
        } else if (node.is_array()) {
          for (std::size_t i = 0; i < node.size(); ++i) {
            const std::string child = path + "/" + std::to_string(i);
            // Unvisited array elements are passed over silently, as they have no field name to be
            // misspelt.
            if (context.visited.count(child) != 0) walk(node[i], child);
          }
        }
      };
  walk(root, "");
  return out;
}

}  // namespace engine
