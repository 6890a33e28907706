/*
 * Counts time on the update hub's event and, when the drawn pause has run out, asks the pool to
 * fire at a block taken from the block field. The on/off flag is read on each pass, but the pause
 * range only when a pause is drawn, so a changed range counts from the next draw.
 */
#include "game/field/LaserManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/BlockManager.hpp"
#include "game/field/LaserType.hpp"
#include "game/field/PoolManager.hpp"

namespace game {

bool LaserManager::isLaserActive() const { return GameWatcher::LiveGameParam().isLaserActive; }

float LaserManager::duration_laser() const {
  const DebugGameParam& p = GameWatcher::LiveGameParam();
  const float drawn = engine::Random::Range(p.durationLaser_min, p.durationLaser_max);
  // A pause of zero, below zero or NaN would fire a laser every frame.
  return drawn >= kMinInterval ? drawn : kMinInterval;
}

void LaserManager::Start() {
  targetDuration = duration_laser();
  timer = 0.0f;
  isInitialized = true;
  UpdateManager* hub = UpdateManager::Inst();
  if (hub == nullptr) {
    engine::Log::Error("LaserManager: no update hub, lasers never fire");
    return;
  }
  hub->ev_Update.AddListener(this, [this] { OnUpdate(); });
}

void LaserManager::OnUpdate() {
  if (!isInitialized || !isLaserActive()) return;
  timer += engine::Time::DeltaTime();
  if (timer >= targetDuration) {
    // Pause and timer are renewed before the shot, so a try that finds no block or pool still
    // waits a full pause. Overshoot is dropped: at a target of 2.0 s and a timer of 2.03, the 0.03
    // is lost.
    targetDuration = duration_laser();
    timer = 0.0f;
    ActivateLaser();
  }
}

void LaserManager::ActivateLaser() {
  BlockManager* field = BlockManager::Inst();
  BlockCont* target = field != nullptr ? field->GetRandomBlock() : nullptr;
  if (target == nullptr) return;
  // The upper bound is excluded: the draw is 0 or 1, and green is never chosen here.
  const LaserType type = engine::Random::Range(0, 2) == 0 ? LaserType::Blue : LaserType::Red;
  PoolManager* pool = PoolManager::Inst();
  if (pool == nullptr) {
    engine::Log::Error("LaserManager: no pool to take a laser from");
    return;
  }
  if (pool->Set_Laser(type, target) != nullptr) {
    GameTrace::Emit("laser", {{"type", LaserTypeName(type)}, {"block", target->BlockId()}});
  }
}

}  // namespace game
