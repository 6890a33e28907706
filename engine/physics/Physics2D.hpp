#pragma once
#include "engine/math/Vector.hpp"

namespace engine {

// The 2D gravity value of the current world, default (0, -9.81). Kept beside
// the 3D one because game code reads and writes both; nothing simulates bodies.
class Physics2D {
 public:
  static Vector2 Gravity();
  static void SetGravity(const Vector2& gravity);
};

}  // namespace engine
