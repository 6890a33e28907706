#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// A sphere: centre in the object's local space; the radius scales with the
// largest absolute component of the lossy scale, so it stays a sphere.
class SphereCollider : public Collider {
 public:
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
  }
  float Radius() const { return radius_; }
  void SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

 private:
  Vector3 center_{0.0f};
  float radius_ = 0.5f;
};

}  // namespace engine
