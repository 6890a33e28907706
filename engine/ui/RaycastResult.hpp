#pragma once
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

// Which raycaster produced a result.
enum class RaycastModule { None, Graphic, Physics };

// One object under the pointer, as the event system's raycasters see it.
struct RaycastResult {
  Handle<SceneObject> sceneObject;
  RaycastModule module = RaycastModule::None;
  // UI hits: the point on the graphic in screen pixels (UI world space), distance 0.
  // Physics hits: the world hit point and the distance along the camera ray.
  Vector3 worldPosition{0.0f};
  Vector3 worldNormal{0.0f};
  float distance = 0.0f;
  Vector2 screenPosition{0.0f};
  int sortingOrder = 0;  // the canvas's sort order for UI hits
  int depth = 0;         // draw index within the canvas for UI hits
  int index = 0;         // position in the raycast-all list

  SceneObject* GetSceneObject() const { return sceneObject.Get(); }
  bool IsValid() const { return module != RaycastModule::None && sceneObject.Get() != nullptr; }
};

}  // namespace engine
