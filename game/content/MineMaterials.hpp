#pragma once
// The materials of the mine. One material per block kind, shared by every block
// of that kind, so the field draws in a handful of instanced batches however
// many blocks it holds; flashes and cracks go through per-renderer overrides.
#include <memory>

#include "engine/math/Color.hpp"
#include "engine/render/Material.hpp"

namespace game {

class MineMaterials {
 public:
  // The _Color every block material carries. Below white on purpose: the hit
  // flash writes white into _Color, which then reads as a bright flash.
  static constexpr engine::Color kBlockBase{0.66f, 0.66f, 0.66f, 1.0f};

  // A lit block: rock detail, crack overlay, a glow of `glow` along the face
  // edges whose width _GlowTightness sets, and a faint self-light `emission`.
  static std::shared_ptr<engine::Material> Block(const engine::Color& glow,
                                                 const engine::Color& emission);
  static std::shared_ptr<engine::Material> Floor(float tilesX, float tilesZ);
  static std::shared_ptr<engine::Material> Rim();
  // Crystals that light themselves a little: scenery that glows in the dark.
  static std::shared_ptr<engine::Material> Glowing(const engine::Color& emission);
  // Vertex-coloured, lit models (pickaxes).
  static std::shared_ptr<engine::Material> Model();
  // The attack area: translucent and unlit so it reads on any floor colour.
  static std::shared_ptr<engine::Material> Area(const engine::Color& color);
  // Particles: alpha-blended chips and dust, additive sparks.
  static std::shared_ptr<engine::Material> Debris();
  static std::shared_ptr<engine::Material> Sparks();
};

}  // namespace game
