#include "game/ui/PickaxeData.hpp"

#include <string>

#include "engine/assets/JsonReader.hpp"
#include "game/ui/PickaxeIcons.hpp"

namespace game {
namespace {

// The bars fill by these values: outside 0..1 a bar would sit empty or full
// and hide every change.
float BaseValue(const engine::JsonReader& r, std::string_view key) {
  const float v = r.Required<float>(key);
  if (!(v >= 0.0f && v <= 1.0f)) {
    r.Fail(std::string(key) + " is " + std::to_string(v) + ", expected a value from 0 to 1");
  }
  return v;
}

}  // namespace

PickaxeData PickaxeData::Read(const engine::JsonReader& r) {
  PickaxeData d;
  // Pickaxes are numbered from 0 by upgrade; a handful exist.
  d.itemIndex = r.Required<int>("itemIndex", {0, 999});
  d.itemName = r.Required<std::string>("itemName");
  const std::vector<std::string_view>& names = PickaxeIcons::Names();
  d.icon = PickaxeIcons::Get(names[static_cast<std::size_t>(r.RequiredEnum("icon", names))]);
  d.param_base_pwr = BaseValue(r, "param_base_pwr");
  d.param_base_speed = BaseValue(r, "param_base_speed");
  d.param_base_areaSize = BaseValue(r, "param_base_areaSize");
  return d;
}

}  // namespace game
