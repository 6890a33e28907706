#pragma once
// The game's item icons, drawn in code: a gold coin and red, blue and green ore
// gems. Each is a sprite over its own square texture, drawn once, the first
// time its pixels are asked for (4 x 4 samples per pixel, so the edges stay
// smooth when the UI scales them).
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture.hpp"
#include "engine/ui/Sprite.hpp"

namespace game {

class ItemIcons {
 public:
  static constexpr int kSize = 96;  // pixels per side

  // The sprite of `name` ("coin", "ore_red", "ore_blue", "ore_green"), or null.
  // Cheap: it draws nothing.
  static engine::SpriteRef Get(std::string_view name);
  // The pixels behind a sprite of this library, by the sprite's texture name
  // ("item_icon_coin", ...), for the renderer to upload; null for other names.
  // Drawn on the first call for each icon.
  static std::shared_ptr<const engine::Texture> GetTexture(std::string_view textureName);
  static const std::vector<std::string_view>& Names();
};

}  // namespace game
