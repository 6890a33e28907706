#include "game/content/UiPlaneLock.hpp"

#include <algorithm>

#include "engine/core/Transform.hpp"

namespace game {

void UiPlaneLock::OnEnable() { GetWorld().Service<UiPlaneLockSystem>().Add(*this); }

void UiPlaneLock::OnDisable() {
  if (auto* system = GetWorld().FindService<UiPlaneLockSystem>()) system->Remove(*this);
}

void UiPlaneLock::Flatten() {
  engine::Transform& t = GetTransform();
  engine::Vector3 p = t.Position();
  if (p.z == 0.0f) return;
  p.z = 0.0f;
  t.SetPosition(p);
}

UiPlaneLockSystem::UiPlaneLockSystem(engine::World& world) {
  // Last thing of the late phase: every move of the frame has been written.
  world.GetFrameLoop().Subscribe(engine::FramePoint::PostLateUpdate, 1000, [this] { Frame(); });
}

void UiPlaneLockSystem::Add(UiPlaneLock& lock) { locks_.emplace_back(&lock); }

void UiPlaneLockSystem::Remove(UiPlaneLock& lock) {
  const auto it = std::find(locks_.begin(), locks_.end(), &lock);
  if (it != locks_.end()) locks_.erase(it);
}

void UiPlaneLockSystem::Frame() {
  // A lock destroyed without being disabled leaves an empty handle: drop it.
  std::erase_if(locks_, [](const engine::Handle<UiPlaneLock>& h) { return !h; });
  for (const engine::Handle<UiPlaneLock>& h : locks_) h->Flatten();
}

}  // namespace game
