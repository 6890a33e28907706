#pragma once
#include "engine/physics/Collider.hpp"

namespace engine {

// An oriented box: centre and full size in the object's local space.
class BoxCollider : public Collider {
 public:
  const Vector3& Center() const { return center_; }
  void SetCenter(const Vector3& c) {
    center_ = c;
    ShapeChanged();
  }
  const Vector3& Size() const { return size_; }
  void SetSize(const Vector3& s) {
    size_ = s;
    ShapeChanged();
  }

  ColliderShape WorldShape() const override;

 private:
  Vector3 center_{0.0f};
  Vector3 size_{1.0f};
};

}  // namespace engine
