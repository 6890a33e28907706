/*
 * Computes the world-space sphere from the transform's pose at the time of the call; radius 0.5
 * under scale (1, -3, 2) becomes 1.5.
 */
#include "engine/physics/SphereCollider.hpp"

#include <cmath>

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
  const WorldPose pose = WorldPose::Of(GetTransform());
  const Vector3 s = glm::abs(pose.scale);
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.center = pose.TransformPoint(center_);
  shape.rotation = pose.rotation;
  shape.radius = std::fabs(radius_) * std::max(s.x, std::max(s.y, s.z));
  return shape;
}

}  // namespace engine
