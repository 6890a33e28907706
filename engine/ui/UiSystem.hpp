#pragma once
// The UI of one world: its canvases, event systems and physics raycasters, and
// the per-frame step. At the EarlyUpdate point (order kEventSystem, after
// input and time, before first-frame hooks and Update) it lays out the root
// canvases for the current screen and then lets the current event system
// dispatch the primary pointer, so that every Update of the frame sees the
// frame's pointer events already delivered.
#include <cstdint>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/World.hpp"

namespace engine {

class Canvas;
class EventSystem;
class PhysicsRaycaster;

class UiSystem final : public WorldService {
 public:
  explicit UiSystem(World& world);

  void AddCanvas(Canvas* canvas);
  void RemoveCanvas(Canvas* canvas);
  void AddEventSystem(EventSystem* system);
  void RemoveEventSystem(EventSystem* system);
  void AddPhysicsRaycaster(PhysicsRaycaster* raycaster);
  void RemovePhysicsRaycaster(PhysicsRaycaster* raycaster);

  // The one set as current if it is active and enabled, else the first enabled one.
  EventSystem* CurrentEventSystem() const;
  void SetCurrentEventSystem(EventSystem* system);

  // Active, enabled root canvases, back to front.
  void RootCanvasesInDrawOrder(std::vector<Canvas*>& out) const;
  // Active, enabled physics raycasters, highest camera depth first.
  void PhysicsRaycasters(std::vector<PhysicsRaycaster*>& out) const;
  void LayoutCanvases();

  // Something at `at` changed what takes raycasts: a graphic or canvas group
  // enabled or disabled, a raycast-target or blocking flag set. Stamps at's
  // tree as a change of its hierarchy does, which tells the canvases of that
  // tree, and only those, that their target lists are stale.
  static void RaycastTargetsChanged(Component& at);

 private:
  void Frame();

  std::vector<Handle<Canvas>> canvases_;
  std::vector<Handle<EventSystem>> eventSystems_;
  std::vector<Handle<PhysicsRaycaster>> raycasters_;
  Handle<EventSystem> current_;
  std::vector<Canvas*> scratch_;
};

}  // namespace engine
