/*
 * Finds colliders near a sphere or along a ray through a hashed uniform grid stored in flat
 * arrays. Registered colliders occupy slots in entries_, which cache the world shape and its box;
 * the grid and the side lists refer to them by slot index. Colliders too large for the grid go to
 * big_, and those added or moved out of their cells since the last rebuild go to loose_; queries
 * test both lists in full. A query first calls Refresh, which rereads stale poses and then
 * rebuilds a dirty grid, and afterwards collects candidates, runs the exact shape test and orders
 * the results.
 */
#include "engine/physics/PhysicsScene.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"

namespace engine {
namespace {

// A collider over more cells than this goes to the list every query tests.
constexpr std::int64_t kMaxCellsPerCollider = 64;
// Keeps cell numbers well inside int, so that stepping a cell or adding 1 cannot overflow.
constexpr float kCellLimit = static_cast<float>(1 << 29);

// floor, not truncation, keeps cells equally wide across zero: -0.5 with cell size 1 is cell -1,
// where a cast would give 0. Clamping comes before the cast because converting an out-of-range
// float to int is undefined.
int ToCell(float v, float invCell) {
  float f = std::floor(v * invCell);
  if (!(f > -kCellLimit)) f = -kCellLimit;  // also catches NaN
  if (f > kCellLimit) f = kCellLimit;
  return static_cast<int>(f);
}

// Number of cells of an inclusive range, or more than `cap` when it is larger.
std::int64_t CellCount(const glm::ivec3& lo, const glm::ivec3& hi, std::int64_t cap) {
  std::int64_t n = 1;
  for (int i = 0; i < 3; ++i) {
    // Widened to 64 bits before subtracting. Stopping as soon as the cap is passed keeps the
    // product small: 5 x 4 x 4 cells with cap 64 reaches 80 and returns 65.
    const std::int64_t d = static_cast<std::int64_t>(hi[i]) - lo[i] + 1;
    // An inverted range is empty; queries rely on this when they lie outside the grid.
    if (d <= 0) return 0;
    if (d > cap) return cap + 1;
    n *= d;
    if (n > cap) return cap + 1;
  }
  return n;
}

// Inclusive, so boxes that just touch go on to the exact test.
bool BoxesTouch(const Vector3& aMin, const Vector3& aMax, const Vector3& bMin,
                const Vector3& bMax) {
  return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y &&
         aMin.z <= bMax.z && aMax.z >= bMin.z;
}

}  // namespace

// No frame-loop subscription: the frame count tells when poses are stale, and
// this service may be created from inside a frame point's callbacks.
PhysicsScene::PhysicsScene(World& world) : world_(world) {}

// --- Bookkeeping ---------------------------------------------------------------

void PhysicsScene::Register(Collider& c) {
  // A second call is harmless: a collider holds one slot in one scene at a time.
  if (c.scene_ != nullptr) return;
  ++changes_;
  c.scene_ = this;
  std::uint32_t slot;
  if (!freeEntries_.empty()) {
    slot = freeEntries_.back();
    freeEntries_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
    // The free list never holds more than every slot: room for all of them now
    // keeps a later unregister from allocating mid-frame.
    freeEntries_.reserve(entries_.capacity());
  }
  c.slot_ = slot;
  // Taken after emplace_back, which may move the array and would leave an earlier reference
  // dangling.
  Entry& e = entries_[slot];
  e = Entry{};
  // Must be set before ReadShape, which reaches the transform and shape through it.
  e.collider = &c;
  e.order = c.CreationIndex();
  ReadShape(slot);
  // The slot's grid cells, if it has any, belong to whoever held it before.
  e.big = false;
  // The new collider is in no grid cell yet, so it has to be in the loose list to be found before
  // the next rebuild.
  MakeLoose(slot);
}

// Frees the slot without touching the grid: cells may still list its index, and Accept skips it
// while collider is null. With 100 slots, the 42nd empty one asks for a rebuild, since 42 * 4
// exceeds 164.
void PhysicsScene::Unregister(Collider& c) {
  if (c.scene_ != this) return;
  ++changes_;
  const std::uint32_t slot = c.slot_;
  Entry& e = entries_[slot];
  e.collider = nullptr;
  if (e.loose) {
    // The slot can be reused, and an index left behind here would then stand for another collider.
    std::erase(loose_, slot);
    e.loose = false;
  }
  if (e.big) {
    std::erase(big_, slot);
    e.big = false;
  }
  freeEntries_.push_back(slot);
  c.scene_ = nullptr;
  // Enough empty slots make every walk slower than a rebuild would.
  if (freeEntries_.size() * 4 > entries_.size() + 64) gridDirty_ = true;
}

void PhysicsScene::ShapeChanged(Collider& c) {
  if (c.scene_ != this) return;
  ++changes_;
  ReadShape(c.slot_);
}

// Shape and box are set together because queries reject by the box before they look at the shape.
void PhysicsScene::SetShape(Entry& e, const ColliderShape& shape) {
  e.shape = shape;
  const Bounds b = shape.Aabb();
  e.min = b.min();
  e.max = b.max();
}

// Reads the collider's shape and keeps the grid honest about where it is.
void PhysicsScene::ReadShape(std::uint32_t index) {
  Entry& e = entries_[index];
  // Recorded even if the shape turns out equal, so that ReadPoses does not read this collider
  // again until its transform changes.
  e.version = e.collider->GetTransform().Version();
  const ColliderShape shape = e.collider->WorldShape();
  if (shape == e.shape) return;
  SetShape(e, shape);
  // Loose and big colliders are tested by each query wherever they are, and a dirty grid is
  // rebuilt before use, so cells matter just for the rest.
  if (gridDirty_ || e.loose || e.big) return;
  // Small moves inside the same cells leave the grid valid. Otherwise the old cells keep listing
  // the collider too, and the stamp in Accept prevents it from being reported twice.
  if (CellOf(e.min) != e.cellMin || CellOf(e.max) != e.cellMax) MakeLoose(index);
}

void PhysicsScene::MakeLoose(std::uint32_t index) {
  Entry& e = entries_[index];
  // With a rebuild pending the list would be thrown away anyway. With 100 slots, the 21st loose
  // collider triggers one, since 21 * 8 exceeds 164.
  if (e.loose || gridDirty_) return;
  e.loose = true;
  loose_.push_back(index);
  // The loose ones cost every query; past a share of the colliders a rebuild pays.
  if (loose_.size() * 8 > entries_.size() + 64) gridDirty_ = true;
}

void PhysicsScene::SyncTransforms() {
  ReadPoses();
  // Remembers the frame so that later queries in it skip the walk, unless autoSync_ is on.
  syncedFrame_ = world_.GetTime().frameCount;
}

void PhysicsScene::ReadPoses() {
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    // Comparing versions avoids computing the world shape of colliders that have not moved.
    if (e.collider != nullptr && e.collider->GetTransform().Version() != e.version) ReadShape(i);
  }
}

void PhysicsScene::Refresh() {
  // Poses come first: reading them can make enough colliders loose to mark the grid dirty, and the
  // rebuild must see the new boxes.
  if (autoSync_ || syncedFrame_ != world_.GetTime().frameCount) SyncTransforms();
  if (gridDirty_) Rebuild();
}

// --- Grid ----------------------------------------------------------------------

glm::ivec3 PhysicsScene::CellOf(const Vector3& p) const {
  return {ToCell(p.x, invCellSize_), ToCell(p.y, invCellSize_), ToCell(p.z, invCellSize_)};
}

// Different cells may share a bucket, so a bucket yields candidates, not proof of being near. The
// mask works as a modulo because the bucket count is a power of two.
std::uint32_t PhysicsScene::Bucket(const glm::ivec3& cell) const {
  const std::uint32_t h = (static_cast<std::uint32_t>(cell.x) * 73856093u) ^
                          (static_cast<std::uint32_t>(cell.y) * 19349663u) ^
                          (static_cast<std::uint32_t>(cell.z) * 83492791u);
  return (h ^ (h >> 15)) & bucketMask_;
}

// Rebuilds the grid from the cached boxes in entries_: packs the slots, picks a cell size, sorts
// colliders into grid or big list, then fills the buckets. Slot indices change here, so none may
// be held across a call.
void PhysicsScene::Rebuild() {
  gridDirty_ = false;
  // Close the empty slots, keeping the live entries in their order.
  if (!freeEntries_.empty()) {
    std::uint32_t out = 0;
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].collider == nullptr) continue;
      if (out != i) entries_[out] = entries_[i];
      // The collider must learn its new slot, or its next ShapeChanged or Unregister would act on
      // another entry.
      entries_[out].collider->slot_ = out;
      ++out;
    }
    entries_.resize(out);
    freeEntries_.clear();
  }
  for (Entry& e : entries_) e.loose = false;
  loose_.clear();
  big_.clear();
  gridEmpty_ = true;
  bucketMask_ = 0;
  // Leaves one valid, empty bucket, so the early returns below end in a consistent state.
  bucketStart_.assign(2, 0);
  bucketItems_.clear();
  if (entries_.empty()) return;

  // The median size keeps a few huge colliders (a ground plane) from coarsening
  // the cells of the many small ones.
  sizes_.clear();
  for (const Entry& e : entries_) {
    const Vector3 s = e.max - e.min;
    sizes_.push_back(std::max(s.x, std::max(s.y, s.z)));
  }
  // Sizes 1, 1, 1, 2 and 500 give a median of 1, where their mean would be 101. nth_element finds
  // it without a full sort.
  auto mid = sizes_.begin() + static_cast<std::ptrdiff_t>(sizes_.size() / 2);
  std::nth_element(sizes_.begin(), mid, sizes_.end());
  // The lower bound keeps the division below finite when the median collider has no size; a
  // non-finite median falls back to 1.
  cellSize_ = std::isfinite(*mid) ? std::max(*mid, 1e-3f) : 1.0f;
  invCellSize_ = 1.0f / cellSize_;

  std::size_t total = 0;
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    e.cellMin = CellOf(e.min);
    e.cellMax = CellOf(e.max);
    const std::int64_t cells = CellCount(e.cellMin, e.cellMax, kMaxCellsPerCollider);
    // A collider over 4 x 4 x 4 = 64 cells still goes into the grid; one over 5 x 4 x 4 = 80 does
    // not.
    e.big = cells > kMaxCellsPerCollider;
    if (e.big) {
      big_.push_back(i);
      continue;
    }
    // Counts collider and cell pairs, so a collider over 8 cells takes 8 places in bucketItems_.
    total += static_cast<std::size_t>(cells);
    if (gridEmpty_) {
      gridMin_ = e.min;
      gridMax_ = e.max;
      gridEmpty_ = false;
    } else {
      gridMin_ = glm::min(gridMin_, e.min);
      gridMax_ = glm::max(gridMax_, e.max);
    }
  }
  if (gridEmpty_) return;
  gridCellMin_ = CellOf(gridMin_);
  gridCellMax_ = CellOf(gridMax_);

  // A power of two, for the mask, and at least twice the pairs to keep buckets short: 20 pairs
  // need 40, so 64 buckets.
  std::uint32_t buckets = 16;
  while (buckets < total * 2) buckets <<= 1;
  bucketMask_ = buckets - 1;
  bucketStart_.assign(buckets + 1, 0);
  // Cleared above, so a plain resize would grow to the exact count and
  // allocate again at every new peak of a changing field: leave headroom.
  if (bucketItems_.capacity() < total) bucketItems_.reserve(total + total / 2);
  bucketItems_.resize(total);

  // Shared by the counting and filling passes, which must visit identical cells or the offsets
  // would not match. Two cells of one collider can fall in the same bucket, which then lists it
  // twice.
  auto forEachCell = [this](const Entry& e, auto&& fn) {
    for (int z = e.cellMin.z; z <= e.cellMax.z; ++z) {
      for (int y = e.cellMin.y; y <= e.cellMax.y; ++y) {
        for (int x = e.cellMin.x; x <= e.cellMax.x; ++x) fn(Bucket({x, y, z}));
      }
    }
  };
  // Counting sort of (bucket, entry) pairs into one flat array.
  for (const Entry& e : entries_) {
    // Counted one place up, so that the running sum turns counts into starts: counts 2, 0, 3 are
    // stored as 0, 2, 0, 3 and become 0, 2, 2, 5.
    if (!e.big) forEachCell(e, [this](std::uint32_t b) { ++bucketStart_[b + 1]; });
  }
  for (std::uint32_t b = 0; b < buckets; ++b) bucketStart_[b + 1] += bucketStart_[b];
  for (std::uint32_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].big) continue;
    // Uses the start as a write cursor; in that example the starts end as 2, 2, 5, 5 before they
    // are shifted back.
    forEachCell(entries_[i], [this, i](std::uint32_t b) { bucketItems_[bucketStart_[b]++] = i; });
  }
  // Filling advanced each start to the next bucket's; shift them back.
  for (std::uint32_t b = buckets; b > 0; --b) bucketStart_[b] = bucketStart_[b - 1];
  bucketStart_[0] = 0;
}

// Gives each walk its own number for marking entries as seen, which saves clearing marks between
// queries. When the counter wraps to 0 the marks are cleared, as an old one could equal a new
// stamp and hide its collider.
std::uint32_t PhysicsScene::NextStamp() {
  if (++stamp_ == 0) {
    for (Entry& e : entries_) e.stamp = 0;
    stamp_ = 1;
  }
  return stamp_;
}

// Passes a collider at most once per stamp, however many cells or lists name it. The mark is set
// before the layer test, so a filtered collider is not examined again either.
bool PhysicsScene::Accept(Entry& e, LayerMask mask, std::uint32_t stamp) const {
  if (e.stamp == stamp || e.collider == nullptr) return false;
  e.stamp = stamp;
  // Read live from the object, so a layer change needs no notice to the scene. The range check
  // comes before the shift, which is undefined for a negative or too large count.
  const int layer = e.collider->GetSceneObject().Layer();
  return layer >= 0 && layer < Layers::kCount && ((mask >> layer) & 1u) != 0;
}

// Calls f with the slot of each accepted candidate near the box, once each and in no useful order.
// Candidates are coarse, so f must do the exact test, and it must not register or unregister
// colliders while the lists are being walked.
template <class F>
void PhysicsScene::ForEachNear(const Vector3& min, const Vector3& max, LayerMask mask, F&& f) {
  const std::uint32_t stamp = NextStamp();
  for (std::uint32_t i : big_) {
    if (Accept(entries_[i], mask, stamp)) f(i);
  }
  for (std::uint32_t i : loose_) {
    if (Accept(entries_[i], mask, stamp)) f(i);
  }
  if (gridEmpty_) return;
  // Limiting the range to occupied cells keeps a huge query from visiting empty space; a query
  // beside the grid gives lo above hi and so 0 cells.
  const glm::ivec3 lo = glm::max(CellOf(min), gridCellMin_);
  const glm::ivec3 hi = glm::min(CellOf(max), gridCellMax_);
  const auto cap = static_cast<std::int64_t>(entries_.size());
  const std::int64_t cells = CellCount(lo, hi, cap);
  if (cells == 0) return;
  if (cells > cap) {
    // A query as large as the world: scanning beats visiting empty cells.
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
      // Big and loose entries were offered above, so they are passed over here.
      if (!entries_[i].big && !entries_[i].loose && Accept(entries_[i], mask, stamp)) f(i);
    }
    return;
  }
  for (int z = lo.z; z <= hi.z; ++z) {
    for (int y = lo.y; y <= hi.y; ++y) {
      for (int x = lo.x; x <= hi.x; ++x) {
        const std::uint32_t b = Bucket({x, y, z});
        for (std::uint32_t k = bucketStart_[b], end = bucketStart_[b + 1]; k < end; ++k) {
          const std::uint32_t i = bucketItems_[k];
          if (Accept(entries_[i], mask, stamp)) f(i);
        }
      }
    }
  }
}

// Feeds f the candidates along the ray, once each. f returns the farthest distance still of
// interest, and the walk shortens to it: a nearest-hit search returns its best distance, a
// collect-everything search returns a constant.
template <class F>
void PhysicsScene::WalkRay(const Ray& ray, float maxDistance, LayerMask mask, F&& f) {
  const std::uint32_t stamp = NextStamp();
  // Ray's constructor leaves direction at length 1 or 0, so 0.5 separates the two without
  // depending on rounding.
  if (glm::dot(ray.direction, ray.direction) < 0.5f) return;  // no direction
  float limit = maxDistance;
  for (std::uint32_t i : big_) {
    if (Accept(entries_[i], mask, stamp)) limit = std::min(limit, f(i));
  }
  for (std::uint32_t i : loose_) {
    if (Accept(entries_[i], mask, stamp)) limit = std::min(limit, f(i));
  }
  if (gridEmpty_) return;

  // Clip the ray to the grid's bounds.
  const Vector3& o = ray.origin;
  const Vector3& d = ray.direction;
  float t0 = 0.0f;
  // The big and loose lists have already run, so a hit there shortens the walk through the cells.
  float t1 = limit;
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(d[a]) < 1e-12f) {
      if (o[a] < gridMin_[a] || o[a] > gridMax_[a]) return;
      continue;
    }
    float ta = (gridMin_[a] - o[a]) / d[a];
    float tb = (gridMax_[a] - o[a]) / d[a];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
  }
  if (t0 > t1) return;

  // Amanatides-Woo cell walk from the entry point.
  glm::ivec3 cell = glm::clamp(CellOf(ray.GetPoint(t0)), gridCellMin_, gridCellMax_);
  glm::ivec3 step{0};
  // An axis the ray does not move along keeps infinity and is not chosen for the next step.
  Vector3 tMax{kInfinity};
  Vector3 tDelta{kInfinity};
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(d[a]) < 1e-12f) continue;
    step[a] = d[a] > 0.0f ? 1 : -1;
    // The next boundary is the cell's upper side when moving up and its lower side when moving
    // down. With cell size 2, x = 3 lies in cell 1: the boundary is 4 or 2, and tMax is 1 either
    // way.
    const float boundary = static_cast<float>(cell[a] + (d[a] > 0.0f ? 1 : 0)) * cellSize_;
    tMax[a] = (boundary - o[a]) / d[a];
    tDelta[a] = cellSize_ / std::fabs(d[a]);
  }
  for (;;) {
    const std::uint32_t b = Bucket(cell);
    for (std::uint32_t k = bucketStart_[b], end = bucketStart_[b + 1]; k < end; ++k) {
      const std::uint32_t i = bucketItems_[k];
      if (Accept(entries_[i], mask, stamp)) limit = std::min(limit, f(i));
    }
    // Steps across whichever boundary comes first; equal distances go to the lower axis.
    int axis = 0;
    if (tMax.y < tMax[axis]) axis = 1;
    if (tMax.z < tMax[axis]) axis = 2;
    const float next = tMax[axis];
    // A crossing exactly at limit does not end the walk, so a collider tied with the best hit is
    // still seen in the next cell.
    if (next > limit || next > t1) return;
    cell[axis] += step[axis];
    if (cell[axis] < gridCellMin_[axis] || cell[axis] > gridCellMax_[axis]) return;
    tMax[axis] += tDelta[axis];
  }
}

// --- Queries -----------------------------------------------------------------------

void PhysicsScene::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                 std::vector<Collider*>& out) {
  out.clear();
  Refresh();
  found_.clear();
  // Written negated so that NaN is refused along with negative values. Radius 0 is valid and finds
  // the shapes containing the point.
  if (!(radius >= 0.0f)) return;
  const Vector3 lo = center - Vector3{radius};
  const Vector3 hi = center + Vector3{radius};
  ForEachNear(lo, hi, mask, [&](std::uint32_t i) {
    const Entry& e = entries_[i];
    // The cheap box test removes candidates that merely share a bucket before the exact test runs.
    if (BoxesTouch(e.min, e.max, lo, hi) && e.shape.OverlapsSphere(center, radius)) {
      found_.push_back(i);
    }
  });
  // Candidates arrive in list and cell order, which changes with rebuilds; sorting by creation
  // makes the result repeatable.
  std::sort(found_.begin(), found_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return entries_[a].order < entries_[b].order;
  });
  for (std::uint32_t i : found_) out.push_back(entries_[i].collider);
}

std::size_t PhysicsScene::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                        std::span<Collider*> out) {
  Refresh();
  found_.clear();
  if (!(radius >= 0.0f)) return 0;
  const Vector3 lo = center - Vector3{radius};
  const Vector3 hi = center + Vector3{radius};
  ForEachNear(lo, hi, mask, [&](std::uint32_t i) {
    const Entry& e = entries_[i];
    if (BoxesTouch(e.min, e.max, lo, hi) && e.shape.OverlapsSphere(center, radius)) {
      found_.push_back(i);
    }
  });
  std::sort(found_.begin(), found_.end(), [this](std::uint32_t a, std::uint32_t b) {
    return entries_[a].order < entries_[b].order;
  });
  // Cut after sorting, so a short span receives the oldest colliders rather than the first ones
  // met.
  const std::size_t n = std::min(found_.size(), out.size());
  for (std::size_t k = 0; k < n; ++k) out[k] = entries_[found_[k]].collider;
  return n;
}

bool PhysicsScene::Raycast(const Ray& ray, float maxDistance, LayerMask mask, RaycastHit& hit) {
  Refresh();
  // Also refuses NaN. On this and the other false return, hit is left untouched.
  if (!(maxDistance >= 0.0f)) return false;
  bool any = false;
  RaycastHit best;
  std::uint32_t bestIndex = 0;
  WalkRay(ray, maxDistance, mask, [&](std::uint32_t i) {
    RaycastHit h;
    // Shapes beyond the best hit are rejected early, while one at the same distance still passes
    // and reaches the tie rule.
    const float within = any ? best.distance : maxDistance;
    if (entries_[i].shape.Raycast(ray, within, h)) {
      // Equal distances go to the older collider, so results do not depend on the walk.
      if (!any || h.distance < best.distance ||
          (h.distance == best.distance && entries_[i].order < entries_[bestIndex].order)) {
        best = h;
        bestIndex = i;
        any = true;
      }
    }
    return any ? best.distance : maxDistance;
  });
  if (!any) return false;
  hit = best;
  // The shape test fills in just distance, point and normal, so the collider is attached once, for
  // the winner.
  hit.collider.Reset(entries_[bestIndex].collider);
  return true;
}

void PhysicsScene::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                              std::vector<RaycastHit>& out) {
  out.clear();
  Refresh();
  if (!(maxDistance >= 0.0f)) return;
  WalkRay(ray, maxDistance, mask, [&](std::uint32_t i) {
    RaycastHit h;
    if (entries_[i].shape.Raycast(ray, maxDistance, h)) {
      h.collider.Reset(entries_[i].collider);
      out.push_back(h);
    }
    // Returning the full distance keeps the walk from stopping at the first hit.
    return maxDistance;
  });
  // Cells are met roughly front to back but big and loose colliders come first, so a sort is
  // needed; creation order settles equal distances.
  std::sort(out.begin(), out.end(), [](const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->CreationIndex() < b.collider->CreationIndex();
  });
}

}  // namespace engine
