#pragma once
// The upgrade panel's own pictures, drawn in code: the card, the glow behind
// the pickaxe, bar and button shapes, the round badge, the close cross, the
// up arrow and the spark the panel's effects fly. All but the card are white
// or grey so an image's colour tints them. Each is a sprite over its own
// texture of the same name, drawn once on first use.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Texture.hpp"
#include "engine/ui/Sprite.hpp"

namespace game {

class UpgradePanelArt {
 public:
  // "upgrade_card", "upgrade_glow", "upgrade_bar", "upgrade_button", "upgrade_round",
  // "upgrade_cross", "upgrade_arrow", "upgrade_spark"; null for other names.
  static engine::SpriteRef Get(std::string_view name);
  // The pixels behind a sprite of this library (texture and sprite share the name).
  static std::shared_ptr<const engine::Texture> GetTexture(std::string_view textureName);
  static const std::vector<std::string_view>& Names();
};

}  // namespace game
