#pragma once
// Vector value types of the engine, thin aliases over GLM.
//
// Space, once for the whole codebase: Y is up, X is right and +Z is forward, a
// left-handed frame (the camera looks along +Z). Angles are in degrees wherever
// an API takes or returns them.
#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;

namespace vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
}  // namespace vec3

// Length-safe normalize: a zero vector stays zero instead of turning into NaNs.
inline Vector3 SafeNormalize(const Vector3& v) {
  const float len = glm::length(v);
  return len > 1e-6f ? v / len : Vector3{0.0f};
}

inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
  const Vector3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDelta || len < 1e-6f) return target;
  return current + d / len * maxDelta;
}

}  // namespace engine
