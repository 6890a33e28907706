#pragma once
// Shows a block's crack texture in step with its hit flash. HitFlash sets the
// crack level as _GlowTightness only; this mirrors the level it chose into
// _CrackAmount on the same renderer, so damage shows both as hot seams along
// the faces and as cracks across them. It only adds to what HitFlash applied,
// after every update of the frame, so the white flash and the crack level
// still come and go exactly when HitFlash says.
#include "engine/core/Component.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Renderer.hpp"
#include "game/field/HitFlash.hpp"

namespace game {

class BlockCrackOverlay : public engine::Component {
 public:
  engine::Handle<HitFlash> hitFlash;
  engine::Handle<engine::Renderer> rend;
  // Crack amounts (0 none .. 1 full) for the HitFlash levels.
  float crack_init = 0.0f;
  float crack_low = 0.35f;
  float crack_mid = 0.7f;
  float crack_high = 1.0f;

  // The amount for a _GlowTightness value HitFlash applied; crack_init for
  // any value that is none of its damage levels.
  float CrackFor(float tightness) const;

  void LateUpdate() override;

 private:
  engine::MaterialPropertyBlock scratch_;
};

}  // namespace game
