/*
 * Turns a SaveData into JSON text and back, accepting only a complete save of the current version.
 * ToJson and FromJson must agree on key names, since the reader looks each one up by name.
 * FromJson checks the version before the rest and reports the first problem it meets in why.
 */
#include "game/save/SaveData.hpp"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <type_traits>

namespace game {
namespace {

using nlohmann::json;

// A whole number that fits an int. Asked for an int, the JSON library wraps a
// larger one (4294967296 would come back as 0), so the range is checked first.
bool FitsInt(const json& value) {
  // Unsigned goes first because the library's is_number_integer is also true for unsigned values.
  // 2147483647 passes and 2147483648 does not; a fraction such as 3.5 fails both tests.
  if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT_MAX;
  if (!value.is_number_integer()) return false;
  const std::int64_t v = value.get<std::int64_t>();
  return v >= INT_MIN && v <= INT_MAX;
}

// The value at `key` as T, or false when it is missing or of another type.
template <class T>
bool Take(const json& node, const char* key, T& out, std::string& why) {
  const auto it = node.find(key);
  bool ok = it != node.end();
  if constexpr (std::is_same_v<T, bool>) {
    // The && keeps a missing key's end iterator from being dereferenced.
    ok = ok && it->is_boolean();
  } else {
    ok = ok && FitsInt(*it);
  }
  if (!ok) {
    why = std::string("\"") + key + "\" is missing or not a " +
          (std::is_same_v<T, bool> ? "true/false value" : "whole number in range");
    return false;
  }
  out = it->get<T>();
  return true;
}

}  // namespace

std::string SaveData::ToJson() const {
  json j;
  j["version"] = kVersion;
  j["counts"] = counts;
  j["pickaxeIndex"] = pickaxeIndex;
  j["upgradeCount"] = upgradeCount;
  j["enhanceCount"] = enhanceCount;
  j["music"] = music;
  j["effects"] = effects;
  j["hintDone"] = hintDone;
  return j.dump(2) + "\n";
}

bool SaveData::FromJson(std::string_view text, SaveData& out, std::string& why) {
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // test catches.
  const json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    why = "not a JSON object";
    return false;
  }
  int version = 0;
  if (!Take(j, "version", version, why)) return false;
  if (version != kVersion) {
    why = "version " + std::to_string(version) + " (this game reads version " +
          std::to_string(kVersion) + ")";
    return false;
  }
  // Filled on the side and copied to out only at the end, so a failed read leaves out untouched.
  // PlayerSave::Start relies on this: after a damaged save its data still holds the defaults.
  SaveData d;
  const auto counts = j.find("counts");
  if (counts == j.end() || !counts->is_array() || counts->size() != d.counts.size()) {
    why = "\"counts\" is not a list of four totals";
    return false;
  }
  for (std::size_t i = 0; i < d.counts.size(); ++i) {
    const json& c = (*counts)[i];
    // The range test comes first, since get<int> throws on a value that is not a number. A list
    // such as [5, 0, 0, -1] is refused at its last entry.
    if (!FitsInt(c) || c.get<int>() < 0) {
      why = "\"counts\" holds something other than a total";
      return false;
    }
    d.counts[i] = c.get<int>();
  }
  if (!Take(j, "pickaxeIndex", d.pickaxeIndex, why) ||
      !Take(j, "upgradeCount", d.upgradeCount, why) ||
      !Take(j, "enhanceCount", d.enhanceCount, why) || !Take(j, "music", d.music, why) ||
      !Take(j, "effects", d.effects, why) || !Take(j, "hintDone", d.hintDone, why)) {
    return false;
  }
  // Take lets negative numbers through, as they fit an int, so the sign is checked here.
  if (d.pickaxeIndex < 0 || d.upgradeCount < 0 || d.enhanceCount < 0) {
    why = "a negative pickaxe or press count";
    return false;
  }
  out = d;
  return true;
}

}  // namespace game
