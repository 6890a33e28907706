/*
 * Builds transform matrices and applies them to points and directions.
 */
#pragma once
// 4x4 matrices (column-major, column vectors: p' = M * p), over GLM.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/Quaternion.hpp"

namespace engine {

using Matrix4x4 = glm::mat4;

// Applied right to left: scale, then rotation, then translation.
inline Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s) {
  return glm::translate(Matrix4x4(1.0f), t) * glm::mat4_cast(r) * glm::scale(Matrix4x4(1.0f), s);
}
inline Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& p) {
  const Vector4 r = m * Vector4(p, 1.0f);
  // A projective matrix can leave w other than 1, so it is divided out; a w of 0 skips the
  // division.
  return Vector3(r) / (r.w != 0.0f ? r.w : 1.0f);
}
inline Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v) {
  // w = 0 cancels the translation column.
  return Vector3(m * Vector4(v, 0.0f));
}

}  // namespace engine
