/*
 * Component members that need the full SceneObject and World types; all of them work through
 * owner_, so the component must be attached first.
 */
#include "engine/core/Component.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

Transform& Component::GetTransform() const { return owner_->GetTransform(); }
World& Component::GetWorld() const { return owner_->GetWorld(); }

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  // Setting the current value again is not reported to the world.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_->GetWorld().OnComponentEnabledChanged(*this);
}

}  // namespace engine
