#include "game/field/PoolManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/World.hpp"
#include "game/core/GameWatcher.hpp"

namespace game {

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
  t.SetRotation(engine::Random::Range(0, 2) == 0 ? engine::Euler(0.0f, 180.0f, 0.0f)
                                                 : engine::quat::identity);
  item->Init(GameWatcher::LiveGameParam().pickaxeModelIndex);
  return item;
}

}  // namespace game
