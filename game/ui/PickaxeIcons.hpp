#pragma once
// The pickaxe pictures of the upgrade panel, drawn in code to match the three
// swing models: a wooden pick with a stone head, an iron pick with two long
// points and a crystal pick on a gold collar. Each is a sprite over its own
// square texture, drawn once on first use.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture.hpp"
#include "engine/ui/Sprite.hpp"

namespace game {

class PickaxeIcons {
 public:
  static constexpr int kSize = 256;  // pixels per side

  // The sprite of `name` ("pickaxe_wood", "pickaxe_iron", "pickaxe_crystal"), or null.
  static engine::SpriteRef Get(std::string_view name);
  // The pixels behind a sprite of this library, by the sprite's texture name
  // ("pickaxe_icon_wood", ...), for the renderer to register; null for other names.
  static std::shared_ptr<const engine::Texture> GetTexture(std::string_view textureName);
  static const std::vector<std::string_view>& Names();
  static const std::vector<std::string_view>& TextureNames();
};

}  // namespace game
