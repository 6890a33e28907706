#pragma once
// The game's item icons, drawn in code: a gold coin and red, blue and green ore
// gems. Each is a sprite over its own texture, made once on first use.
#include <string_view>
#include <vector>

#include "engine/ui/Sprite.hpp"

namespace game {

class ItemIcons {
 public:
  static constexpr int kSize = 96;  // pixels per side

  // The sprite of `name` ("coin", "ore_red", "ore_blue", "ore_green"), or null.
  static engine::SpriteRef Get(std::string_view name);
  static const std::vector<std::string_view>& Names();
};

}  // namespace game
