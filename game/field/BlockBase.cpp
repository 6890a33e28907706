#include "game/field/BlockBase.hpp"

#include <algorithm>

#include "engine/async/Async.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/Saturating.hpp"
#include "game/field/PoolManager.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/UI_PoolManager.hpp"

namespace game {

namespace {

// Ids count per world, so that two runs in one process (a test that records
// and then replays) trace the same ids.
struct BlockIdCounter : engine::WorldService {
  explicit BlockIdCounter(engine::World& /*world*/) {}
  int next = 0;
};

int NextBlockId(int& fallback) {
  engine::World* world = engine::World::CurrentOrNull();
  return world != nullptr ? ++world->Service<BlockIdCounter>().next : ++fallback;
}

}  // namespace

BlockBase::BlockBase() : blockId_(NextBlockId(nextBlockId_)) {}

void BlockBase::InitialSet(const BlockData& _so) {
  HP_Max = _so.maxHP;
  itemIndex = _so.itemIndex;
  itemCount = _so.itemCount;
}

void BlockBase::Init() {
  ++life_;
  if (engine::SceneObject* body = main.Get()) {
    body->SetActive(true);
    body->GetTransform().SetLocalScale(engine::vec3::one);  // no squash left over from a past life
  }
  // A block born without hit points could never burst, so it would never go
  // back to the pool and would keep taking strike slots: one is the least.
  HP = std::max(1, HP_Max);
  if (HitFlash* flash = hitFlash.Get()) flash->Init_Crack();

  engine::Transform& self = GetTransform();
  // Pops in to the size the field drew for it (set just before Init), so a
  // field of blocks keeps its variety. A block with no size of its own (a
  // scale of zero, as a pop-in starts) comes in at full size.
  popIn_.Kill();
  engine::Vector3 size = self.LocalScale();
  if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) size = engine::vec3::one;
  self.SetLocalScale(engine::vec3::zero);
  GetSceneObject().SetActive(true);
  popIn_ = engine::Tweens::Scale(self, size, 0.25f).SetEase(engine::Ease::OutBack);
}

void BlockBase::Damage(int damage, bool _isPickaxe) {
  engine::Async::Run(*this, DamageRoutine(damage, _isPickaxe));
}

engine::Task BlockBase::DamageRoutine(int damage, bool _isPickaxe) {
  if (HP <= 0) co_return;
  // Stops at the end of int's range: any attack the data can hold is just a big hit.
  HP = SaturatingSub(HP, damage);
  // Only the hit that takes the last hit points bursts the block; hits that
  // overlap it within the 250 ms only update the crack.
  const bool lethal = HP <= 0;
  const int life = life_;
  GameTrace::Emit("damage",
                  {{"block", blockId_}, {"amount", damage}, {"hp", HP}, {"pickaxe", _isPickaxe}});
  if (_isPickaxe) {
    if (PoolManager* pool = PoolManager::Inst()) pool->Set_Pickaxe(GetTransform().Position());
  }

  // Lets the swing reach the block before the hit shows.
  co_await engine::Async::Delay(250);
  if (life != life_) co_return;  // respawned meanwhile: this hit belonged to the old block

  if (_isPickaxe) {
    if (SoundManager* sound = SoundManager::Inst()) sound->PlaySE(1, true);
  }
  if (HitFlash* flash = hitFlash.Get()) {
    flash->Set_Crack(HP_Max > 0 ? static_cast<float>(HP) / static_cast<float>(HP_Max) : 0.0f);
  }
  if (HP > 0) {
    TweenAnim_Damage();
    if (engine::ParticleSystem* eff = eff_damage.Get()) eff->Play();
  } else if (lethal) {
    Burst();
  }
}

void BlockBase::Burst() {
  if (engine::SceneObject* body = main.Get()) body->SetActive(false);
  if (engine::ParticleSystem* eff = eff_destroy.Get()) eff->Play();
  GameTrace::Emit("burst", {{"block", blockId_}, {"item", itemIndex}, {"count", itemCount}});

  const engine::Vector3 position = GetTransform().Position();
  const engine::Camera* camera = engine::Camera::Main();
  UI_PoolManager* icons = UI_PoolManager::Inst();
  if (camera != nullptr && icons != nullptr) {
    icons->Set_GetItemIcon_Coin_AtPosition(itemIndex, camera->WorldToScreenPoint(position),
                                           itemCount);
  } else {
    engine::Log::Warning("block ", blockId_, ": no ",
                         camera == nullptr ? "main camera" : "icon pool", " to show its loot");
  }

  // The counters get the loot once the icons have had time to arrive. The call
  // is linked to this block's object and checks the component itself, so it
  // never fires for a block that is gone.
  const engine::Handle<BlockBase> self(this);
  const int life = life_;
  const int index = itemIndex;
  const int count = itemCount;
  auto handOver = [self, life, index, count] {
    BlockBase* block = self.Get();
    if (block == nullptr) return;
    if (GameWatcher* watcher = GameWatcher::Inst()) {
      GameTrace::Emit("itemCountMod", {{"index", index}, {"delta", count}});
      watcher->gameEvent.ev_ItemCountMod.Invoke(index, count);
    }
    // Back to the pool, unless it was respawned meanwhile.
    if (life == block->life_) block->GetSceneObject().SetActive(false);
  };
  engine::Tweens::DelayedCall(1.0f, std::move(handOver), true).SetLink(&GetSceneObject());
}

void BlockBase::TweenAnim_Damage() {
  engine::SceneObject* body = main.Get();
  if (body == nullptr) return;
  // Built once and replayed; rebuilt only if it was killed (its body went away).
  if (!seq_damage.IsActive()) {
    engine::Transform& t = body->GetTransform();
    seq_damage = engine::Tweens::Sequence()
                     .Append(engine::Tweens::Scale(t, scale_damage, duration_damageAnim))
                     .Append(engine::Tweens::Scale(t, engine::vec3::one, duration_damageAnim))
                     .SetAutoKill(false)
                     .SetLink(&GetSceneObject());
    seq_damage.Pause();
  }
  seq_damage.Restart();
}

}  // namespace game
