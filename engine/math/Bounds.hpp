/*
 * Converts boxes between centre with half size and min with max corners, tests them by centre
 * distance, and grows them by rebuilding from the merged corners.
 */
#pragma once
#include <algorithm>

#include "engine/math/Vector.hpp"

namespace engine {

// Axis-aligned box given by centre and half size.
struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};

  static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
  }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  bool Contains(const Vector3& p) const {
    const Vector3 d = glm::abs(p - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
  }
  // Touching counts: half sizes of 1 and 1 with centres 2 apart still intersect.
  bool Intersects(const Bounds& o) const {
    const Vector3 d = glm::abs(o.center - center);
    const Vector3 e = o.extents + extents;
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
  }
  // A default box is the point at the origin, so growing one keeps the origin inside. On x, centre
  // 0 with half size 1 grown to 3 gives centre 1, half size 2.
  void Encapsulate(const Vector3& p) { *this = FromMinMax(glm::min(min(), p), glm::max(max(), p)); }
  void Encapsulate(const Bounds& b) {
    *this = FromMinMax(glm::min(min(), b.min()), glm::max(max(), b.max()));
  }
};

}  // namespace engine
