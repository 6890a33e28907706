#pragma once
#include "engine/math/Vector.hpp"

namespace engine {

// A half line from `origin` along `direction`, which is kept unit length so
// that distances along it are world units.
struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};

  constexpr Ray() = default;
  Ray(const Vector3& origin_, const Vector3& direction_)
      : origin(origin_), direction(SafeNormalize(direction_)) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
