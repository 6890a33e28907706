#pragma once
// The pictures of the mine, drawn in code: surface detail for the blocks and the
// floor, the crack overlay, particle dots and the UI's panels (item icons are the catalogue's).
#include <memory>

#include "engine/math/Color.hpp"
#include "engine/render/Texture.hpp"

namespace game {

class MineTextures {
 public:
  // Light speckle multiplied over block faces so flat boxes read as rock.
  static std::shared_ptr<engine::Texture> RockDetail();
  // Dark hairline cracks with alpha, blended in by _CrackAmount.
  static std::shared_ptr<engine::Texture> Cracks();
  // The cave floor: packed earth with pebbles, tileable.
  static std::shared_ptr<engine::Texture> Floor();
  // Soft round dot for sparks and dust.
  static std::shared_ptr<engine::Texture> Dot();
  // A square chip for rock debris (hard edges, soft alpha rim).
  static std::shared_ptr<engine::Texture> Chip();

  // A rounded panel (white, alpha shaped) tinted by the UI image's colour.
  static std::shared_ptr<engine::Texture> RoundedPanel(int width, int height, float radius);
};

}  // namespace game
