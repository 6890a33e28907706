#pragma once
// Drives shader inputs of a block's renderer through per-renderer overrides,
// so blocks sharing one material look different: a flash to white on a hit and
// a crack level (_GlowTightness) that steps up as hit points fall, with the
// crack texture's amount (_CrackAmount) for that level beside it.
#include <string>

#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/MaterialPropertyBlock.hpp"
#include "engine/render/Renderer.hpp"

namespace game {

class HitFlash : public engine::Component {
 public:
  std::string colorProperty = "_Color";
  float duration = 0.15f;  // seconds of the Flash fade
  engine::Handle<engine::Renderer> rend;

  // Crack levels; the three damage levels are set apart per block in the scene.
  float targetTightness = 3.0f;
  float tightness_init = 3.0f;
  float tightness_low = 6.0f;   // above 66 % hit points
  float tightness_mid = 6.0f;   // above 33 % hit points
  float tightness_high = 6.0f;  // 33 % or less

  // Crack texture amounts (0 none .. 1 full) shown with the levels above; an
  // amount of 0 is left out of the overrides (the shader reads it as none).
  float crack_init = 0.0f;
  float crack_low = 0.0f;
  float crack_mid = 0.0f;
  float crack_high = 0.0f;

  static const int ID_Tightness;
  static const int ID_CrackAmount;

  // The undamaged look; called by the block when it (re)spawns.
  void Init_Crack();
  // Shows white for two frames, then the crack level for current / max hit points.
  void Set_Crack(float _hpRate);
  // Fades from white back to the material's own colour over `duration`.
  void Flash();

  // The level Set_Crack picks for a hit-point ratio (both thresholds strict).
  float TightnessFor(float _hpRate) const;
  // The crack amount shown with a level: the worst damage level it equals
  // (levels may share a value), crack_init for any other value.
  float CrackFor(float tightness) const;
  const engine::Color& BaseColor() const { return baseColor; }

  void Awake() override;

 private:
  engine::Task Set_CrackRoutine();
  engine::Task FlashRoutine();
  void Apply(const engine::MaterialPropertyBlock& block);
  void ApplyCrack();

  engine::MaterialPropertyBlock mpb;
  engine::MaterialPropertyBlock mpb_crack;
  int colorId = -1;
  engine::Color baseColor = engine::Color::White();
  int flashRun_ = 0;  // a newer Flash takes over from a running one
};

}  // namespace game
