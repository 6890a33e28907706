#pragma once
// The physics of one world: the registered colliders, a spatial hash over them
// and the gravity values. Nothing is simulated; it answers queries.
//
// Poses are read lazily: the first query of a frame re-reads the colliders
// whose transforms changed since they were last read (a transform's version
// tells), and SyncTransforms() does so on demand, so a collider moved during a
// frame is seen where it is from the next frame on, like the picture the player
// saw. Enabling, disabling, destroying or reshaping a collider is seen at once.
// With auto sync on, every query re-reads poses.
//
// The hash is a uniform grid whose cell is the median collider size; a collider
// spanning many cells is kept in a short list tested by every query. Between
// rebuilds the grid is kept up incrementally: a collider that moves within its
// cells changes nothing, one that leaves them (or is new) joins a loose list
// that every query tests too, and a removed one leaves an empty slot that
// queries skip. The grid is rebuilt only once the loose list or the empty
// slots grow past a fraction of the colliders. Queries cost the colliders near
// them, not all.
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Layers.hpp"
#include "engine/core/World.hpp"
#include "engine/physics/Collider.hpp"

namespace engine {

class PhysicsScene final : public WorldService {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  explicit PhysicsScene(World& world);

  const Vector3& Gravity() const { return gravity_; }
  void SetGravity(const Vector3& g) { gravity_ = g; }
  const Vector2& Gravity2D() const { return gravity2D_; }
  void SetGravity2D(const Vector2& g) { gravity2D_ = g; }

  bool AutoSyncTransforms() const { return autoSync_; }
  void SetAutoSyncTransforms(bool value) { autoSync_ = value; }
  // Re-reads every collider's pose now.
  void SyncTransforms();

  // Colliders touching the sphere, in creation order. Writes at most
  // out.size() of them and returns how many it wrote.
  std::size_t OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                            std::span<Collider*> out);
  // Same, replacing the vector's contents (allocates only to grow it).
  void OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                     std::vector<Collider*>& out);
  // Nearest hit within maxDistance.
  bool Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit);
  // Every hit within maxDistance, nearest first, replacing the vector's contents.
  void RaycastAll(const Ray& ray, float maxDistance, LayerMask mask, std::vector<RaycastHit>& out);

  std::size_t ColliderCount() const { return entries_.size() - freeEntries_.size(); }
  // Counts registrations, removals and shape changes: equal counts mean the
  // same colliders with the same local shapes.
  std::uint64_t ChangeCount() const { return changes_; }

  // Bookkeeping, called by Collider.
  void Register(Collider& c);
  void Unregister(Collider& c);
  void ShapeChanged(Collider& c);

 private:
  struct Entry {
    Collider* collider;  // null while the slot is free
    ColliderShape shape;
    Vector3 min;
    Vector3 max;
    glm::ivec3 cellMin;
    glm::ivec3 cellMax;
    std::uint64_t order;
    std::uint32_t stamp;
    std::uint32_t version;  // of the transform when the shape was read
    bool big;
    bool loose;  // in loose_: its grid cells (if any) are not where it is
  };

  void Refresh();
  void ReadPoses();
  void Rebuild();
  void SetShape(Entry& e, const ColliderShape& shape);
  void ReadShape(std::uint32_t index);
  void MakeLoose(std::uint32_t index);
  glm::ivec3 CellOf(const Vector3& p) const;
  std::uint32_t Bucket(const glm::ivec3& cell) const;
  std::uint32_t NextStamp();
  bool Accept(Entry& e, LayerMask mask, std::uint32_t stamp) const;
  // Calls f(entryIndex) for every entry in a cell the box touches, and for the
  // big ones; each at most once per stamp, already filtered by layer.
  template <class F>
  void ForEachNear(const Vector3& min, const Vector3& max, LayerMask mask, F&& f);
  // Walks the cells along the ray; f(entryIndex) returns the distance beyond
  // which the walk may stop.
  template <class F>
  void WalkRay(const Ray& ray, float maxDistance, LayerMask mask, F&& f);

  Vector3 gravity_{0.0f, -9.81f, 0.0f};
  Vector2 gravity2D_{0.0f, -9.81f};
  World& world_;
  bool autoSync_ = false;
  int syncedFrame_ = -1;  // frame count when poses were last read
  bool gridDirty_ = true;
  std::uint64_t changes_ = 0;

  std::vector<Entry> entries_;
  std::vector<std::uint32_t> big_;
  std::vector<std::uint32_t> loose_;
  std::vector<std::uint32_t> freeEntries_;
  std::vector<std::uint32_t> bucketStart_;
  std::vector<std::uint32_t> bucketItems_;
  std::uint32_t bucketMask_ = 0;
  float cellSize_ = 1.0f;
  float invCellSize_ = 1.0f;
  bool gridEmpty_ = true;
  Vector3 gridMin_{0.0f};
  Vector3 gridMax_{0.0f};
  glm::ivec3 gridCellMin_{0};
  glm::ivec3 gridCellMax_{0};
  std::uint32_t stamp_ = 0;
  std::vector<std::uint32_t> found_;
  std::vector<float> sizes_;
};

}  // namespace engine
