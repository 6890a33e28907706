#pragma once
// The UI event system: finds what is under the pointer and delivers pointer
// events to it. One is current per world (Current()); the UI system runs it
// once per frame at the EarlyUpdate point from the world's primary pointer:
//
//   enter / exit  on the object under the pointer and its ancestors, as the
//                 pointer moves between objects (also when no button is held)
//   down          to the nearest handler at or above the hit object
//   up            to the object that took the down, wherever the pointer is
//   click         on release over the same click handler as the press, unless
//                 the press turned into a drag
//   drag          once the pointer moved the drag threshold (pixels) from the
//                 press: begin drag, then drag each frame it moves, and end
//                 drag (after up) on release. If the drag target is not the
//                 pressed object, the pressed object gets its up when the drag
//                 begins.
//
// Each event goes to the nearest object (the hit object itself or an
// ancestor) with an active, enabled handler for it. Handlers may destroy any
// object; the dispatch holds only handles and skips what is gone.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RaycastResult.hpp"

namespace engine {

class Canvas;
class PhysicsRaycaster;

class EventSystem : public Component {
 public:
  static EventSystem* Current();
  static void SetCurrent(EventSystem* system);

  void OnEnable() override;
  void OnDisable() override;

  int PixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int pixels) { dragThreshold_ = pixels; }
  // For touch screens: the pointer is over nothing while no finger is down, so
  // a lifted finger leaves whatever it was over.
  bool ExitOnRelease() const { return exitOnRelease_; }
  void SetExitOnRelease(bool value) { exitOnRelease_ = value; }

  // Everything under eventData.position, replacing the list's contents: UI
  // graphics of every canvas (higher sort order first; within a canvas the
  // one drawn last first), then physics hits of the physics raycasters
  // (nearest first).
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // What RaycastAll finds at `position` this frame. The cast this frame's
  // Process made is kept and handed out again while the point is the same and
  // no collider came, went or changed shape since, so game code that asks
  // about the pointer costs no second cast; otherwise it casts afresh.
  const std::vector<RaycastResult>& FrameRaycast(const Vector2& position);
  // Whether RaycastAll at `position` would put a UI graphic first, that is,
  // whether any graphic takes the raycast there: without casting into the
  // physics scene or making the list.
  bool IsPointOverGraphic(const Vector2& position);

  SceneObject* SelectedObject() const { return selected_.Get(); }
  void SetSelectedObject(SceneObject* object, PointerEventData* eventData = nullptr);
  bool IsPointerOverObject() const { return pointer_.pointerEnter.Get() != nullptr; }
  const PointerEventData& PointerData() const { return pointer_; }

  // One frame of dispatch from the world's input.
  void Process();

 private:
  void RaycastCanvas(Canvas& canvas, const Vector2& point, std::vector<RaycastResult>& out);
  void UpdateHover(SceneObject* over);
  void Press(const Handle<SceneObject>& over);
  void Release(const Handle<SceneObject>& over);
  void Drag();
  void ResetPointer();

  PointerEventData pointer_;
  std::vector<RaycastResult> results_;
  // What results_ was cast for, for FrameRaycast.
  struct CastKey {
    int frame = -1;
    Vector2 position{0.0f};
    std::uint64_t physicsChanges = 0;
    bool operator==(const CastKey&) const = default;
  };
  CastKey CurrentKey(const Vector2& position) const;
  CastKey resultsKey_;
  Handle<SceneObject> selected_;
  Handle<SceneObject> lastPress_;
  Vector2 lastPosition_{0.0f};
  bool hasLastPosition_ = false;
  bool pressing_ = false;
  bool selecting_ = false;
  int dragThreshold_ = 10;
  bool exitOnRelease_ = false;

  // Scratch lists, kept to avoid allocating every frame.
  std::vector<Canvas*> canvases_;
  std::vector<PhysicsRaycaster*> raycasters_;
  struct GraphicHit {
    Handle<SceneObject> object;
    Vector3 world;
    int depth;
  };
  std::vector<GraphicHit> graphicHits_;
  std::vector<Handle<SceneObject>> chain_;
  std::vector<Handle<SceneObject>> hoverPrevious_;
};

}  // namespace engine
