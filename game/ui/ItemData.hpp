#pragma once
// One row of the item catalogue: an item index with its name and icon.
#include <string>

#include "engine/ui/Sprite.hpp"

namespace engine {
class JsonReader;
}

namespace game {

struct ItemData {
  int itemIndex = 0;
  std::string itemName;  // shown to designers; nothing reads it
  engine::SpriteRef icon;

  // {"itemIndex": 1, "itemName": "Coin", "icon": "coin"}; the icon name is
  // resolved through ItemIcons, an unknown name is an asset error.
  static ItemData Read(const engine::JsonReader& r);
};

}  // namespace game
