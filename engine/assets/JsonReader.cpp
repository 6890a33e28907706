#include "engine/assets/JsonReader.hpp"

#include <cmath>

namespace engine {
namespace {

std::string Escape(std::string_view key) {
  // JSON pointer escaping, so paths stay unambiguous.
  std::string out;
  for (char c : key) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}

const char* TypeName(const nlohmann::json& j) {
  switch (j.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::object: return "an object";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return "an integer";
    case nlohmann::json::value_t::number_float: return "a number";
    default: return "something else";
  }
}

}  // namespace

JsonReader::JsonReader(const nlohmann::json& node, std::shared_ptr<Context> context, std::string path)
    : node_(&node), context_(std::move(context)), path_(std::move(path)) {
  context_->visited.insert(path_);
}

void JsonReader::Fail(std::string_view what) const {
  throw AssetError(context_->file + ": " + (path_.empty() ? "/" : path_) + ": " + std::string(what));
}

void JsonReader::FailAt(std::string_view key, std::string_view what) const {
  throw AssetError(context_->file + ": " + path_ + "/" + Escape(key) + ": " + std::string(what));
}

void JsonReader::RequireObject() const {
  if (!node_->is_object()) Fail(std::string("expected an object, got ") + TypeName(*node_));
}

bool JsonReader::Has(std::string_view key) const {
  return node_->is_object() && node_->contains(key);
}

JsonReader JsonReader::Field(std::string_view key) const {
  RequireObject();
  auto it = node_->find(key);
  if (it == node_->end()) Fail("missing required field '" + std::string(key) + "'");
  return JsonReader(*it, context_, path_ + "/" + Escape(key));
}

JsonReader JsonReader::Object(std::string_view key) const {
  JsonReader r = Field(key);
  r.RequireObject();
  return r;
}

void JsonReader::ForEach(std::string_view key, const std::function<void(const JsonReader&)>& read) const {
  JsonReader arr = Field(key);
  if (!arr.node_->is_array()) arr.Fail(std::string("expected an array, got ") + TypeName(*arr.node_));
  for (std::size_t i = 0; i < arr.node_->size(); ++i) {
    read(JsonReader((*arr.node_)[i], context_, arr.path_ + "/" + std::to_string(i)));
  }
}

int JsonReader::RequiredEnum(std::string_view key, const std::vector<std::string_view>& names) const {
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
  if (j.is_number_integer() || j.is_number_unsigned()) {
    const auto v = j.get<long long>();
    if (v < -2147483648LL || v > 2147483647LL) r.Fail("integer out of range");
    return static_cast<int>(v);
  }
  r.Fail(std::string("expected an integer, got ") + TypeName(j));
}

template <>
float JsonReader::Convert<float>(const JsonReader& r) {
  const nlohmann::json& j = *r.node_;
  if (!j.is_number()) r.Fail(std::string("expected a number, got ") + TypeName(j));
  const double v = j.get<double>();
  if (!std::isfinite(v)) r.Fail("expected a finite number");
  return static_cast<float>(v);
}

template <>
bool JsonReader::Convert<bool>(const JsonReader& r) {
  if (!r.node_->is_boolean()) r.Fail(std::string("expected true or false, got ") + TypeName(*r.node_));
  return r.node_->get<bool>();
}

template <>
std::string JsonReader::Convert<std::string>(const JsonReader& r) {
  if (!r.node_->is_string()) r.Fail(std::string("expected a string, got ") + TypeName(*r.node_));
  return r.node_->get<std::string>();
}

static std::vector<float> Floats(const JsonReader& r, std::size_t minCount, std::size_t maxCount,
                                 const char* what) {
  const nlohmann::json& j = r.Node();
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
    r.Fail(std::string("expected ") + what);
  }
  std::vector<float> out;
  for (const auto& e : j) {
    if (!e.is_number()) r.Fail(std::string("expected ") + what);
    out.push_back(e.get<float>());
  }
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
    const bool shapeOk = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    if (!shapeOk) r.Fail("expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
    std::uint32_t v = static_cast<std::uint32_t>(std::stoul(s.substr(1), nullptr, 16));
    if (s.size() == 7) v = (v << 8) | 0xFF;
    return Color::FromRgba(v);
  }
  const auto f = Floats(r, 3, 4, "a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]");
  return {f[0], f[1], f[2], f.size() == 4 ? f[3] : 1.0f};
}

std::vector<std::string> JsonReader::Unread(const nlohmann::json& root, const Context& context) {
  std::vector<std::string> out;
  std::function<void(const nlohmann::json&, const std::string&)> walk =
      [&](const nlohmann::json& node, const std::string& path) {
        if (node.is_object()) {
          for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string child = path + "/" + Escape(it.key());
            if (context.visited.count(child) == 0) {
              out.push_back(child);
            } else {
              walk(it.value(), child);
            }
          }
        } else if (node.is_array()) {
          for (std::size_t i = 0; i < node.size(); ++i) {
            const std::string child = path + "/" + std::to_string(i);
            if (context.visited.count(child) != 0) walk(node[i], child);
          }
        }
      };
  walk(root, "");
  return out;
}

}  // namespace engine
