#pragma once
#include "engine/core/Object.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Collider;

// One ray hit. The collider is held weakly: a hit kept past the collider's
// destruction reads as having none.
struct RaycastHit {
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  Handle<Collider> collider;

  Collider* GetCollider() const { return collider.Get(); }
};

}  // namespace engine
