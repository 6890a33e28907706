/*
 * Places the local box in the world through its transform's pose.
 */
#include "engine/physics/BoxCollider.hpp"

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
  const WorldPose pose = WorldPose::Of(GetTransform());
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = pose.TransformPoint(center_);
  s.rotation = pose.rotation;
  // abs undoes mirroring: size 2 at scale -3 gives 3.
  s.halfExtents = glm::abs(size_ * pose.scale) * 0.5f;
  return s;
}

}  // namespace engine
