#pragma once
// One row of the pickaxe table: a pickaxe number with its name, picture and
// base parameters (each 0..1, as the panel's bars show them).
#include <string>

#include "engine/ui/Sprite.hpp"

namespace engine {
class JsonReader;
}

namespace game {

struct PickaxeData {
  int itemIndex = 0;
  std::string itemName;
  engine::SpriteRef icon;
  float param_base_pwr = 0.0f;
  float param_base_speed = 0.0f;
  float param_base_areaSize = 0.0f;

  // {"itemIndex": 0, "itemName": "Wood Pickaxe", "icon": "pickaxe_wood",
  //  "param_base_pwr": 0.15, "param_base_speed": 0.2, "param_base_areaSize": 0.2}.
  // Every field is required; the icon names a picture of PickaxeIcons and the
  // base values lie in 0..1, or the asset fails to load.
  static PickaxeData Read(const engine::JsonReader& r);
};

}  // namespace game
