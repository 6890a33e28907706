#pragma once
// Physics queries on the current world. Results hold raw collider pointers for
// immediate use: keep a Handle<Collider> to hold on to one past the frame.
// See PhysicsScene for when moved colliders are seen.
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Layers.hpp"
#include "engine/math/Ray.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/RaycastHit.hpp"

namespace engine {

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  // Default (0, -9.81, 0). Read and written by game code; nothing simulates bodies.
  static Vector3 Gravity();
  static void SetGravity(const Vector3& gravity);

  // Colliders touching the sphere, in creation order.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              LayerMask mask = kAllLayers);
  // Writes at most results.size() colliders (the first in creation order) and
  // returns how many; allocates nothing once warm.
  static int OverlapSphereNonAlloc(const Vector3& center, float radius,
                                   std::span<Collider*> results, LayerMask mask = kAllLayers);

  // Nearest hit within maxDistance. A ray starting inside a collider does not hit it.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = kAllLayers);
  static bool Raycast(const Ray& ray, float maxDistance = kInfinity, LayerMask mask = kAllLayers);
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                      float maxDistance = kInfinity, LayerMask mask = kAllLayers);
  // Every hit within maxDistance, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            LayerMask mask = kAllLayers);
  // Same, into a caller's list (allocates only to grow it).
  static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& results,
                         float maxDistance = kInfinity, LayerMask mask = kAllLayers);
  // Writes the nearest results.size() hits, nearest first; returns how many.
  static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                             float maxDistance = kInfinity, LayerMask mask = kAllLayers);

  // Re-reads every collider's transform now instead of at the next frame.
  static void SyncTransforms();
  static bool AutoSyncTransforms();
  static void SetAutoSyncTransforms(bool value);
};

}  // namespace engine
