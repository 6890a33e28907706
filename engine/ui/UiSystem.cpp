/*
 * Keeps the lists of canvases, event systems and physics raycasters, and drives the UI once per
 * frame. Its frame callback lays out the root canvases and then lets the current event system
 * process input. The lists hold handles, so a destroyed object reads as null and is skipped until
 * a later removal prunes it.
 */
#include "engine/ui/UiSystem.hpp"

#include <algorithm>

#include "engine/core/StableSortInPlace.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/PhysicsRaycaster.hpp"

namespace engine {
namespace {

template <class T>
void AddOnce(std::vector<Handle<T>>& list, T* item) {
  // Registering the same object twice leaves a single entry, so one removal is enough.
  for (const Handle<T>& h : list) {
    if (h.Get() == item) return;
  }
  list.emplace_back(item);
}

template <class T>
void RemoveAndPrune(std::vector<Handle<T>>& list, T* item) {
  std::erase_if(list, [item](const Handle<T>& h) { return h.Get() == nullptr || h.Get() == item; });
}

}  // namespace

void UiSystem::RaycastTargetsChanged(Component& at) {
  at.GetWorld().HierarchyChanged(at.GetTransform());
}

UiSystem::UiSystem(World& world) {
  // The callback captures this, so the object must stay at the same address while the subscription
  // can fire.
  world.GetFrameLoop().Subscribe(FramePoint::EarlyUpdate, frame_order::kEventSystem,
                                 [this] { Frame(); });
}

void UiSystem::AddCanvas(Canvas* canvas) { AddOnce(canvases_, canvas); }
void UiSystem::RemoveCanvas(Canvas* canvas) { RemoveAndPrune(canvases_, canvas); }
void UiSystem::AddEventSystem(EventSystem* system) { AddOnce(eventSystems_, system); }
void UiSystem::RemoveEventSystem(EventSystem* system) { RemoveAndPrune(eventSystems_, system); }
void UiSystem::AddPhysicsRaycaster(PhysicsRaycaster* r) { AddOnce(raycasters_, r); }
void UiSystem::RemovePhysicsRaycaster(PhysicsRaycaster* r) { RemoveAndPrune(raycasters_, r); }

EventSystem* UiSystem::CurrentEventSystem() const {
  // A chosen system that is disabled is passed over, not forgotten: the first active one in
  // registration order stands in until it is enabled again.
  if (EventSystem* chosen = current_.Get(); chosen != nullptr && chosen->IsActiveAndEnabled()) {
    return chosen;
  }
  for (const Handle<EventSystem>& h : eventSystems_) {
    if (EventSystem* s = h.Get(); s != nullptr && s->IsActiveAndEnabled()) return s;
  }
  return nullptr;
}

void UiSystem::SetCurrentEventSystem(EventSystem* system) { current_.Reset(system); }

void UiSystem::RootCanvasesInDrawOrder(std::vector<Canvas*>& out) const {
  out.clear();
  for (const Handle<Canvas>& h : canvases_) {
    Canvas* c = h.Get();
    if (c != nullptr && c->IsActiveAndEnabled() && c->IsRootCanvas()) out.push_back(c);
  }
  // Lower sort orders come first. The sort is stable, so canvases with equal orders keep their
  // registration order.
  StableSortInPlace(
      out, [](const Canvas* a, const Canvas* b) { return a->SortOrder() < b->SortOrder(); });
}

void UiSystem::PhysicsRaycasters(std::vector<PhysicsRaycaster*>& out) const {
  out.clear();
  for (const Handle<PhysicsRaycaster>& h : raycasters_) {
    PhysicsRaycaster* r = h.Get();
    if (r != nullptr && r->IsActiveAndEnabled()) out.push_back(r);
  }
  // A raycaster without a camera sorts as depth 0. Higher depths come first here, the reverse of
  // the canvas order.
  auto depth = [](const PhysicsRaycaster* r) {
    const Camera* c = r->EventCamera();
    return c != nullptr ? c->Depth() : 0.0f;
  };
  StableSortInPlace(out, [&depth](const PhysicsRaycaster* a, const PhysicsRaycaster* b) {
    return depth(a) > depth(b);
  });
}

void UiSystem::LayoutCanvases() {
  RootCanvasesInDrawOrder(scratch_);
  // The loop runs over the scratch list, so a canvas registered during layout does not disturb it
  // and waits for the next pass.
  for (Canvas* c : scratch_) c->UpdateLayout();
}

void UiSystem::Frame() {
  // Layout comes first so that input is processed against this frame's rectangles.
  LayoutCanvases();
  if (EventSystem* system = CurrentEventSystem()) system->Process();
}

}  // namespace engine
