#pragma once
// Base of the physics shapes. A collider takes part in queries exactly while it
// is enabled and its object is active in the hierarchy; its layer is its
// object's layer. Shapes are given in the object's local space and follow its
// world position, rotation and lossy scale.
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/math/Bounds.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {

class PhysicsScene;

// A collider's shape in world space.
struct ColliderShape {
  enum class Kind : std::uint8_t { Box, Sphere };
  Kind kind = Kind::Box;
  Vector3 center{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 halfExtents{0.0f};  // box
  float radius = 0.0f;        // sphere

  bool operator==(const ColliderShape&) const = default;

  Bounds Aabb() const;
  bool OverlapsSphere(const Vector3& sphereCenter, float sphereRadius) const;
  // A hit within maxDistance. A ray that starts inside the shape does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const;
  Vector3 ClosestPoint(const Vector3& p) const;
};

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  void OnEnable() final;
  void OnDisable() final;

  // The shape as the object's transform places it now.
  virtual ColliderShape WorldShape() const = 0;
  // World-space axis-aligned bounds, from the current transform.
  Bounds GetBounds() const { return WorldShape().Aabb(); }
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
  Vector3 ClosestPoint(const Vector3& p) const { return WorldShape().ClosestPoint(p); }

  // Creation order, which orders overlap results.
  std::uint64_t CreationIndex() const { return creationIndex_; }

 protected:
  // Tells the physics scene that the local shape changed.
  void ShapeChanged();

 private:
  friend class PhysicsScene;
  std::uint64_t creationIndex_;
  PhysicsScene* scene_ = nullptr;  // set while registered; services outlive objects
  std::uint32_t slot_ = 0;
};

// World position, rotation and per-axis scale of a transform, from its cached
// world values (exact without skew, like LossyScale).
struct WorldPose {
  Vector3 position{0.0f};
  Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
  Vector3 scale{1.0f};

  static WorldPose Of(const Transform& t);
  Vector3 TransformPoint(const Vector3& local) const {
    return position + rotation * (scale * local);
  }
};

}  // namespace engine
