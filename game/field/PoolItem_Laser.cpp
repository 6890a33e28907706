/*
 * Places the beam and impact effects relative to the target, plays them, and starts a routine that
 * deals the damage, stops the effects and finally hides the object. Hiding is what frees the item,
 * since the pool looks for inactive objects.
 */
#include "game/field/PoolItem_Laser.hpp"

#include "engine/async/Async.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/sound/SoundManager.hpp"

namespace game {

void PoolItem_Laser::Init(BlockCont* _targetBlock) {
  targetBlock = _targetBlock;
  if (_targetBlock == nullptr) {
    // Hidden again, or the pool would never see it free.
    engine::Log::Warning("laser ", LaserTypeName(laserType), ": fired at no block");
    GetSceneObject().SetActive(false);
    return;
  }
  const engine::Vector3 at = _targetBlock->GetTransform().Position();
  if (engine::ParticleSystem* beam = eff_laser.Get()) {
    beam->GetTransform().SetPosition(at + offset_firePosition);
  }
  if (engine::ParticleSystem* impact = eff_hit.Get()) {
    impact->GetTransform().SetPosition(at + offset_hitPosition);
  }
  // Shown only after both effects have been moved, so a reused item does not appear over its
  // previous target.
  GetSceneObject().SetActive(true);
  if (engine::ParticleSystem* beam = eff_laser.Get()) beam->Play();
  if (engine::ParticleSystem* impact = eff_hit.Get()) impact->Play();
  if (SoundManager* sound = SoundManager::Inst()) sound->PlaySE(2, true);
  engine::Async::Run(*this, Shot(targetBlock, ++shot_));
}

engine::Task PoolItem_Laser::Shot(engine::Handle<BlockCont> target, int shot) {
  co_await engine::Async::Delay(kHitDelayMs);
  // The same block as at firing; one that burst meanwhile ignores the hit.
  if (BlockCont* block = target.Get()) block->Damage(kDamage, false);
  if (shot != shot_) co_return;
  if (engine::ParticleSystem* beam = eff_laser.Get()) beam->Stop();
  if (engine::ParticleSystem* impact = eff_hit.Get()) impact->Stop();

  co_await engine::Async::Delay(kFadeMs);
  // Checked again because the item may have been fired anew during the fade: if routine 1 wakes
  // while shot_ is 2, hiding the object would cut shot 2 short.
  if (shot != shot_) co_return;
  GetSceneObject().SetActive(false);
}

}  // namespace game
