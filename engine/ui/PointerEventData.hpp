#pragma once
// The state of one pointer as the event system tracks it, handed to every
// pointer and drag handler. Objects are held as handles: a handler may
// destroy any of them and the rest of the dispatch reads them as empty.
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/RaycastResult.hpp"

namespace engine {

class EventSystem;

enum class InputButton { Left, Right, Middle };

struct PointerEventData {
  PointerEventData() = default;
  // Bound to an event system, as code that casts through one does.
  explicit PointerEventData(EventSystem* system);

  Handle<EventSystem> eventSystem;
  InputButton button = InputButton::Left;
  int pointerId = -1;

  Vector2 position{0.0f};       // screen pixels, origin bottom-left
  Vector2 delta{0.0f};          // since the previous frame
  Vector2 pressPosition{0.0f};  // where the current press began
  Vector2 scrollDelta{0.0f};

  Handle<SceneObject> pointerEnter;          // the object the pointer is over
  Handle<SceneObject> pointerPress;          // the object that took the press
  Handle<SceneObject> rawPointerPress;       // the object hit by the press, handler or not
  Handle<SceneObject> pointerClick;          // the click handler of the press
  Handle<SceneObject> pointerDrag;           // the object that takes drags of this press
  std::vector<Handle<SceneObject>> hovered;  // pointerEnter and its ancestors that got an enter

  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0.0f;

  bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

}  // namespace engine
