#include "game/field/AttackAreaCont.hpp"

#include <algorithm>
#include <span>

#include "engine/core/Log.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Physics.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/IAttackable.hpp"

namespace game {

float AttackAreaCont::duration() const {
  // A rhythm of zero, below zero or NaN would strike every frame.
  const float rhythm = GameWatcher::LiveGameParam().minerDuration;
  return rhythm >= kMinRhythm ? rhythm : kMinRhythm;
}
int AttackAreaCont::attackValue() const { return GameWatcher::LiveGameParam().attackValue; }
float AttackAreaCont::areaSize() const { return GameWatcher::LiveGameParam().areaSize; }
int AttackAreaCont::attackNum() const { return GameWatcher::LiveGameParam().attackMax; }

void AttackAreaCont::Awake() {
  Set_GameParam();
  if (engine::SceneObject* area = obj_main.Get()) area->SetActive(false);
  if (inst_) {
    engine::Destroy(this);
    return;
  }
  inst_ = this;
}

void AttackAreaCont::Init() {
  if (initialized_) return;  // listeners are never removed: joining twice would strike twice
  initialized_ = true;
  if (UpdateManager* hub = UpdateManager::Inst()) {
    hub->ev_Update.AddListener(this, [this] { OnUpdate(); });
  } else {
    engine::Log::Error("AttackAreaCont: no update hub to join; the area will not strike");
  }
  if (GameWatcher* watcher = GameWatcher::Inst()) {
    watcher->gameEvent.ev_gameParamMod.AddListener(this, [this] { Set_GameParam(); });
  }
  // The watcher may have woken after this area and selected its record since.
  Set_GameParam();
}

void AttackAreaCont::Set_GameParam() {
  engine::MeshRenderer* mesh = colmesh.Get();
  if (mesh == nullptr) return;
  engine::Transform& t = mesh->GetTransform();
  const float size = areaSize();
  // Width and depth follow the parameter; the height keeps its scale, so the
  // mesh's world height stays what it is.
  t.SetLocalScale({size, t.LocalScale().y, size});
}

bool AttackAreaCont::Shown() const {
  const engine::SceneObject* area = obj_main.Get();
  return area != nullptr && area->ActiveSelf();
}

void AttackAreaCont::Set_Position(engine::Vector3 _posi, bool _isForceAttack) {
  bool touched = false;
  if (engine::SceneObject* area = obj_main.Get(); area != nullptr && !area->ActiveSelf()) {
    area->SetActive(true);
    timer = 0.0f;
    touched = true;
  }
  GetTransform().SetPosition(_posi + offset);
  if (touched && strikeOnTouch && _isForceAttack) {
    if (sinceStrike_ >= duration()) {
      Attack();
    } else {
      timer = sinceStrike_;  // the rhythm goes on from the last strike
    }
    return;
  }
  if (_isForceAttack && timer > 0.1f) Attack();
}

void AttackAreaCont::Set_PointerUp() {
  if (engine::SceneObject* area = obj_main.Get(); area != nullptr && area->ActiveSelf()) {
    area->SetActive(false);
  }
}

void AttackAreaCont::OnUpdate() {
  sinceStrike_ += engine::Time::DeltaTime();
  if (!Shown()) return;
  timer += engine::Time::DeltaTime();
  if (timer >= duration()) Attack();
}

void AttackAreaCont::Attack() {
  timer = 0.0f;
  sinceStrike_ = 0.0f;
  const engine::MeshRenderer* mesh = colmesh.Get();
  const float radius = mesh != nullptr ? mesh->GetBounds().size().x * 0.5f : 0.0f;
  const int most = attackNum();
  const int damage = attackValue();
  int hits = 0;
  if (most > 0) {
    const engine::Vector3 center = GetTransform().Position();
    // Into a buffer kept between strikes for its capacity; a full buffer may
    // have left colliders out, so it grows and the query runs again.
    overlap_.resize(std::max(overlap_.capacity(), kOverlapStart));
    int found = engine::Physics::OverlapSphereNonAlloc(center, radius, overlap_);
    while (static_cast<std::size_t>(found) == overlap_.size()) {
      overlap_.resize(overlap_.size() * 2);
      found = engine::Physics::OverlapSphereNonAlloc(center, radius, overlap_);
    }
    // Destroys are deferred to the end of the frame, so the colliders stay valid
    // while the hits run.
    for (engine::Collider* collider : std::span(overlap_).first(static_cast<std::size_t>(found))) {
      IAttackable* target = collider->GetSceneObject().GetComponent<IAttackable>();
      if (target == nullptr) continue;
      target->Damage(damage, true);
      if (++hits >= most) break;
    }
    overlap_.clear();  // no collider pointer outlives the strike
  }
  GameTrace::Emit("strike", {{"hits", hits}});
}

}  // namespace game
