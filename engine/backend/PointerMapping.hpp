#pragma once
// From a platform's pointer coordinates to the engine's: window points have
// their origin at the top-left with y down; the engine wants surface pixels
// with the origin at the bottom-left and y up. On high-DPI displays the
// drawable surface has more pixels than the window has points.
#include "engine/math/Vector.hpp"

namespace engine {

// A window point (integer mouse coordinates are point centres) to surface pixels.
// At equal sizes the top-left point maps to (0, height - 1) and the bottom-left to (0, 0).
inline Vector2 WindowToSurface(const Vector2& window, const Vector2Int& windowSize,
                               const Vector2Int& surfaceSize) {
  if (windowSize.x <= 0 || windowSize.y <= 0) return window;
  const Vector2 scale = Vector2(surfaceSize) / Vector2(windowSize);
  return {(window.x + 0.5f) * scale.x - 0.5f,
          (static_cast<float>(windowSize.y) - window.y - 0.5f) * scale.y - 0.5f};
}

// A touch given as a fraction of the window (0..1, y down) to surface pixels.
inline Vector2 TouchToSurface(const Vector2& normalized, const Vector2Int& windowSize,
                              const Vector2Int& surfaceSize) {
  return WindowToSurface(normalized * Vector2(windowSize), windowSize, surfaceSize);
}

}  // namespace engine
