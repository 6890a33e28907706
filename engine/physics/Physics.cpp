/*
 * Static front of the physics queries: calls are forwarded to the PhysicsScene service of the
 * world that is current at that moment. The overloads differ in how results are handed back, as a
 * new vector, a caller's vector or a fixed span, while filtering and ordering are left to the
 * scene. Nothing is cached here between calls except the capacity of one scratch list per thread.
 */
#include "engine/physics/Physics.hpp"

#include <algorithm>

#include "engine/physics/PhysicsScene.hpp"

namespace engine {
namespace {

PhysicsScene& Scene() { return World::Current().Service<PhysicsScene>(); }

}  // namespace

Vector3 Physics::Gravity() { return Scene().Gravity(); }
void Physics::SetGravity(const Vector3& gravity) { Scene().SetGravity(gravity); }

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask mask) {
  std::vector<Collider*> out;
  Scene().OverlapSphere(center, radius, mask, out);
  return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius,
                                   std::span<Collider*> results, LayerMask mask) {
  // The span argument selects the scene overload that stops writing at the span's end.
  return static_cast<int>(Scene().OverlapSphere(center, radius, mask, results));
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask) {
  return Scene().Raycast(ray, maxDistance, mask, hit);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  // The caller wants just yes or no, but the scene still searches for the nearest hit.
  RaycastHit hit;
  return Scene().Raycast(ray, maxDistance, mask, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance, LayerMask mask) {
  // Ray normalises direction, so maxDistance is in world units however long the vector was.
  return Scene().Raycast(Ray(origin, direction), maxDistance, mask, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask) {
  std::vector<RaycastHit> out;
  Scene().RaycastAll(ray, maxDistance, mask, out);
  return out;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& results, float maxDistance,
                         LayerMask mask) {
  Scene().RaycastAll(ray, maxDistance, mask, results);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             LayerMask mask) {
  // Keeps its capacity between calls, so repeated queries stop allocating once it has grown to the
  // largest result.
  static thread_local std::vector<RaycastHit> scratch;
  Scene().RaycastAll(ray, maxDistance, mask, scratch);
  // The full sorted list is collected first, so cutting it keeps the nearest: 5 hits into a span
  // of 3 drops the 2 farthest.
  const std::size_t n = std::min(scratch.size(), results.size());
  std::copy_n(scratch.begin(), n, results.begin());
  // Empties the list so that its collider handles do not linger until the next call; the capacity
  // stays.
  scratch.clear();
  return static_cast<int>(n);
}

void Physics::SyncTransforms() { Scene().SyncTransforms(); }
bool Physics::AutoSyncTransforms() { return Scene().AutoSyncTransforms(); }
void Physics::SetAutoSyncTransforms(bool value) { Scene().SetAutoSyncTransforms(value); }

}  // namespace engine
