/*
 * Keeps one list of pickaxes and one of lasers, and serves each request with an inactive item or a
 * newly instantiated one. The Set methods get an item from the matching Free method and then call
 * its Init, which activates it and so marks it as taken. No call hands an item back: it counts as
 * free as soon as its own object is inactive.
 */
#include "game/field/PoolManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"
#include "game/core/GameWatcher.hpp"

namespace game {

// The first instance stays; a later one destroys its whole scene object, along with any other
// components on it.
void PoolManager::Awake() {
  if (inst_) {
    engine::Destroy(&GetSceneObject());
    return;
  }
  inst_ = this;
}

PoolItem_Pickaxe* PoolManager::FreePickaxe() {
  for (const engine::Handle<PoolItem_Pickaxe>& h : pool_pickaxe) {
    PoolItem_Pickaxe* item = h.Get();
    if (item != nullptr && !item->GetSceneObject().ActiveSelf()) return item;
  }
  // Tested after the search, so a full pool still serves free items: with 128 entries and one
  // inactive, that one is returned; with all 128 active the result is null.
  if (static_cast<int>(pool_pickaxe.size()) >= kMaxPickaxes) return nullptr;
  if (!pf_pickaxe) {
    engine::Log::Error("PoolManager: no pickaxe template");
    return nullptr;
  }
  engine::SceneObject* container = container_item.Get();
  engine::SceneObject* made =
      engine::Instantiate(pf_pickaxe, container ? &container->GetTransform() : nullptr);
  PoolItem_Pickaxe* item = made->GetComponent<PoolItem_Pickaxe>();
  if (item == nullptr) {
    // Kept, it would be instantiated again on every hit.
    engine::Log::Error("pickaxe template '", pf_pickaxe.name, "' has no PoolItem_Pickaxe");
    engine::Destroy(made);
    return nullptr;
  }
  pool_pickaxe.emplace_back(item);
  return item;
}

PoolItem_Pickaxe* PoolManager::Set_Pickaxe(engine::Vector3 _position) {
  PoolItem_Pickaxe* item = FreePickaxe();
  if (item == nullptr) return nullptr;
  engine::Transform& t = item->GetTransform();
  t.SetPosition(_position);
  // The turn is set on every use, not just the mirrored ones, because a reused item still has the
  // rotation of its last swing.
  t.SetRotation(engine::Random::Range(0, 2) == 0 ? engine::Euler(0.0f, 180.0f, 0.0f)
                                                 : engine::quat::identity);
  item->Init(GameWatcher::LiveGameParam().pickaxeModelIndex);
  return item;
}

const engine::Template* PoolManager::GetLaserTemplate(LaserType laserType) const {
  switch (laserType) {
    case LaserType::Blue:
      return &pf_laser_blue;
    case LaserType::Red:
      return &pf_laser_red;
    case LaserType::Green:
      return &pf_laser_green;
  }
  return nullptr;
}

// Colours do not stand in for each other, and there is no cap as for pickaxes: with two blue
// lasers active, a third blue shot adds an entry even if a red one is idle.
PoolItem_Laser* PoolManager::FreeLaser(LaserType type) {
  for (const engine::Handle<PoolItem_Laser>& h : pool_laser) {
    PoolItem_Laser* item = h.Get();
    if (item != nullptr && item->laserType == type && !item->GetSceneObject().ActiveSelf()) {
      return item;
    }
  }
  const engine::Template* tmpl = GetLaserTemplate(type);
  // The null test must come first, as a value that names no colour gives no template to
  // dereference.
  if (tmpl == nullptr || !*tmpl) {
    engine::Log::Error("PoolManager: no laser template for ", LaserTypeName(type));
    return nullptr;
  }
  engine::SceneObject* container = container_laser.Get();
  engine::SceneObject* made =
      engine::Instantiate(*tmpl, container ? &container->GetTransform() : nullptr);
  PoolItem_Laser* item = made->GetComponent<PoolItem_Laser>();
  if (item == nullptr) {
    // Kept, it would be instantiated again on every shot.
    engine::Log::Error("laser template '", tmpl->name, "' has no PoolItem_Laser");
    engine::Destroy(made);
    return nullptr;
  }
  if (item->laserType != type) {
    // Reuse matches on the item's own colour: a mismatch would never be reused.
    engine::Log::Warning("laser template '", tmpl->name, "' is set up as ",
                         LaserTypeName(item->laserType), " but stands for ", LaserTypeName(type),
                         "; taking ", LaserTypeName(type));
    item->laserType = type;
  }
  pool_laser.emplace_back(item);
  return item;
}

PoolItem_Laser* PoolManager::Set_Laser(LaserType _laserType, BlockCont* _targetBlock) {
  PoolItem_Laser* item = FreeLaser(_laserType);
  if (item == nullptr) return nullptr;
  // With a null target Init leaves the item hidden, and so still free, but it is returned all the
  // same: a non-null result does not prove that a shot is running.
  item->Init(_targetBlock);
  return item;
}

}  // namespace game
