/*
 * Answers corner, containment and overlap questions for a rectangle whose far edges are computed
 * from its size.
 */
#pragma once
#include "engine/math/Vector.hpp"

namespace engine {

// Axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr float xMin() const { return x; }
  constexpr float yMin() const { return y; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(const Vector2& p) const {
    // Points on the four edges count as inside; a negative width or height contains nothing.
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool Overlaps(const Rect& o) const {
    // Strict comparisons: rectangles that share just an edge do not overlap, such as x 0..1 beside
    // 1..2.
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
    // Corners in the wrong order are not swapped: x from 5 to 2 gives width -3.
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
