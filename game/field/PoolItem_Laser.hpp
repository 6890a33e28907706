#pragma once
// One laser shot: a beam from above and an impact effect over its target, the
// heavy hit a second later, then back to the pool (hidden) once the beam has
// faded.
#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "game/field/BlockCont.hpp"
#include "game/field/LaserType.hpp"

namespace game {

class PoolItem_Laser : public engine::Component {
 public:
  static constexpr int kDamage = 100;
  static constexpr int kHitDelayMs = 1000;  // from firing to the hit
  static constexpr int kFadeMs = 250;       // from the hit to hiding

  LaserType laserType = LaserType::Blue;                  // colour of this template
  engine::Handle<engine::ParticleSystem> eff_laser;       // the beam
  engine::Handle<engine::ParticleSystem> eff_hit;         // the impact
  engine::Handle<BlockCont> targetBlock;                  // current target
  engine::Vector3 offset_firePosition{0.0f, 2.5f, 0.0f};  // beam, from the target
  engine::Vector3 offset_hitPosition{0.0f, 0.05f, 0.0f};  // impact, from the target

  // Fires at `_targetBlock`: shows the shot now and hits it a second later,
  // whatever happens to the choice of target meanwhile.
  void Init(BlockCont* _targetBlock);

 private:
  engine::Task Shot(engine::Handle<BlockCont> target, int shot);

  // Counts shots: a routine whose shot is no longer the latest (the item was
  // fired again) still lands its own hit but leaves the new shot's look alone.
  int shot_ = 0;
};

}  // namespace game
