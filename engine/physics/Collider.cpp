/*
 * Does the exact geometry for world-space spheres and rotated boxes, and ties a collider's life to
 * its physics scene. Box tests first move the point or ray into the box's own frame, where the box
 * is axis-aligned, and rotate results back. Enabling registers the collider; disabling or
 * destroying it unregisters it, with scene_ telling whether there is anything to undo.
 */
#include "engine/physics/Collider.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/PhysicsScene.hpp"

namespace engine {
namespace {

// Starts at 1 and is not synchronised, so colliders must be constructed on one thread at a time.
std::uint64_t NextCreationIndex() {
  static std::uint64_t next = 0;
  return ++next;
}

}  // namespace

// --- Shape math ------------------------------------------------------------------

Bounds ColliderShape::Aabb() const {
  if (kind == Kind::Sphere) return {center, Vector3{radius}};
  // Extent of a rotated box on each world axis: |R| times the half extents.
  const glm::mat3 r = glm::mat3_cast(rotation);
  Vector3 e{0.0f};
  // Half extents of 1 turned 45 degrees about Y give 0.707 + 0.707 = 1.414 on world x.
  for (int col = 0; col < 3; ++col) e += glm::abs(r[col]) * halfExtents[col];
  return {center, e};
}

Vector3 ColliderShape::ClosestPoint(const Vector3& p) const {
  if (kind == Kind::Sphere) {
    const Vector3 d = p - center;
    const float len = glm::length(d);
    // A point inside is its own closest point. Beyond that len exceeds radius, so the division
    // cannot hit zero for a radius of 0 or more.
    return len <= radius ? p : center + d * (radius / len);
  }
  // The conjugate is the inverse just for a unit quaternion, so rotation must be normalised.
  const Vector3 local = glm::conjugate(rotation) * (p - center);
  return center + rotation * glm::clamp(local, -halfExtents, halfExtents);
}

bool ColliderShape::OverlapsSphere(const Vector3& sphereCenter, float sphereRadius) const {
  if (kind == Kind::Sphere) {
    const float r = radius + sphereRadius;
    const Vector3 d = sphereCenter - center;
    return glm::dot(d, d) <= r * r;
  }
  const Vector3 local = glm::conjugate(rotation) * (sphereCenter - center);
  // What clamping cuts off is the offset from the box to the sphere centre, zero when the centre
  // is inside. Rotation keeps lengths, so it can be measured in the local frame.
  const Vector3 d = local - glm::clamp(local, -halfExtents, halfExtents);
  return glm::dot(d, d) <= sphereRadius * sphereRadius;
}

bool ColliderShape::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  if (kind == Kind::Sphere) {
    const Vector3 oc = ray.origin - center;
    const float c = glm::dot(oc, oc) - radius * radius;
    if (c <= 0.0f) return false;  // starts inside
    const float b = glm::dot(oc, ray.direction);
    if (b > 0.0f) return false;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    // The smaller root is the near side: from z = -5 along +z at a unit sphere, b = -5, c = 24,
    // disc = 1 and t = 4.
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = SafeNormalize(hit.point - center);
    return true;
  }
  // Slabs in the box's own frame.
  const Quaternion inv = glm::conjugate(rotation);
  const Vector3 o = inv * (ray.origin - center);
  const Vector3 d = inv * ray.direction;
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float h = halfExtents[i];
    // Parallel to this pair of faces: the ray is between them for its whole length or misses, and
    // dividing by d[i] would blow up.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < -h || o[i] > h) return false;
      continue;
    }
    const float inv_d = 1.0f / d[i];
    float t0 = (-h - o[i]) * inv_d;
    float t1 = (h - o[i]) * inv_d;
    float sign = -1.0f;  // entering through the -h face
    // A ray running towards negative meets the +h face first: o = 3, d = -1, h = 1 gives 4 and 2,
    // swapped to 2 and 4.
    if (t0 > t1) {
      std::swap(t0, t1);
      sign = 1.0f;
    }
    // The last slab entered is where the ray enters the box, so its face supplies the normal.
    if (t0 > tEnter) {
      tEnter = t0;
      enterAxis = i;
      enterSign = sign;
    }
    tExit = std::min(tExit, t1);
    if (tEnter > tExit) return false;
  }
  // tEnter is also negative when the whole box lies behind the origin.
  if (enterAxis < 0 || tEnter < 0.0f || tEnter > maxDistance) return false;  // inside, or too far
  Vector3 n{0.0f};
  n[enterAxis] = enterSign;
  hit.distance = tEnter;
  hit.point = ray.GetPoint(tEnter);
  hit.normal = rotation * n;
  return true;
}

WorldPose WorldPose::Of(const Transform& t) { return {t.Position(), t.Rotation(), t.LossyScale()}; }

// --- Collider ------------------------------------------------------------------------

Collider::Collider() : creationIndex_(NextCreationIndex()) {}

// Unregister uses just base members, which still exist here although the derived shape is already
// gone. After OnDisable scene_ is null and nothing is left to do.
Collider::~Collider() {
  if (scene_ != nullptr) scene_->Unregister(*this);
}

// Registering calls the pure virtual WorldShape, so it cannot be done from the constructor.
void Collider::OnEnable() { GetWorld().Service<PhysicsScene>().Register(*this); }

void Collider::OnDisable() {
  if (scene_ != nullptr) scene_->Unregister(*this);
}

void Collider::ShapeChanged() {
  if (scene_ != nullptr) scene_->ShapeChanged(*this);
}

// Works from the live transform without the scene, so it also answers for a disabled collider. On
// a miss, hit.collider is left as it was.
bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  if (!WorldShape().Raycast(ray, maxDistance, hit)) return false;
  hit.collider.Reset(const_cast<Collider*>(this));
  return true;
}

}  // namespace engine
