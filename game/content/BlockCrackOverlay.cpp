#include "game/content/BlockCrackOverlay.hpp"

#include "engine/render/Shader.hpp"

namespace game {

float BlockCrackOverlay::CrackFor(float tightness) const {
  const HitFlash* flash = hitFlash.Get();
  if (flash == nullptr) return crack_init;
  // The worst level first: the three may share a value, and then the block
  // should show the deepest crack that level stands for.
  if (tightness == flash->tightness_high) return crack_high;
  if (tightness == flash->tightness_mid) return crack_mid;
  if (tightness == flash->tightness_low) return crack_low;
  return crack_init;
}

void BlockCrackOverlay::LateUpdate() {
  engine::Renderer* r = rend.Get();
  if (r == nullptr) return;
  const engine::MaterialPropertyBlock& current = r->PropertyBlock();
  const engine::PropertyValue* level = current.Find(HitFlash::ID_Tightness);
  // No level in force (nothing applied yet, or the white flash frames).
  if (level == nullptr) return;
  const float want = CrackFor(level->value.x);
  const int crackId = engine::shader_ids::CrackAmount();
  const engine::PropertyValue* crack = current.Find(crackId);
  // Absent reads as zero in the shader: nothing to add for an undamaged block.
  if (crack != nullptr ? crack->value.x == want : want == 0.0f) return;
  scratch_ = current;
  scratch_.SetFloat(crackId, want);
  r->SetPropertyBlock(scratch_);
}

}  // namespace game
