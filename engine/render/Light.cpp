/*
 * Registers the light with the world's RenderRegistry on enable and removes it on disable or
 * destruction, where a null registry_ means there is nothing to undo.
 */
#include "engine/render/Light.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/render/RenderRegistry.hpp"

namespace engine {

Light::~Light() {
  if (registry_ != nullptr) registry_->Remove(*this);
}

Vector3 Light::Direction() const {
  const Vector3 d = SafeNormalize(GetTransform().Forward());
  // A zero vector is replaced by vec3::forward.
  return d == Vector3(0.0f) ? vec3::forward : d;
}

void Light::OnEnable() { GetWorld().Service<RenderRegistry>().Add(*this); }

void Light::OnDisable() {
  if (registry_ != nullptr) registry_->Remove(*this);
}

}  // namespace engine
