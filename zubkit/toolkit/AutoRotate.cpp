#include "zubkit/toolkit/AutoRotate.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/math/Quaternion.hpp"

namespace Zubkit {

void AutoRotate::Awake() { transform = &GetTransform(); }

void AutoRotate::Update() {
  const engine::Vector3 step = speed * engine::Time::DeltaTime();
  if (!std::isfinite(step.x) || !std::isfinite(step.y) || !std::isfinite(step.z)) {
    if (!warned_) {
      warned_ = true;
      engine::Log::Warning("AutoRotate on '", GetSceneObject().Name(),
                           "': a speed that is not a number; it stays still");
    }
    return;
  }
  // Turning on the right: about the object's own axes, not the parent's.
  transform->SetLocalRotation(transform->LocalRotation() * engine::Euler(step));
}

}  // namespace Zubkit
