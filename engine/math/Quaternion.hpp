#pragma once
// Rotations. Euler angles are degrees and are applied Z first, then X, then Y
// (yaw outermost): Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// A positive angle about +Y turns +Z towards +X; about +X turns +Z towards -Y
// (pitch down); about +Z turns +X towards +Y.
#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.hpp"

namespace engine {

using Quaternion = glm::quat;

namespace quat {
inline const Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};
}

Quaternion AngleAxis(float degrees, const Vector3& axis);
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
// Euler angles of a rotation in the order above, each in [0, 360).
Vector3 ToEuler(const Quaternion& q);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = vec3::up);
// Angle in degrees between two rotations.
float Angle(const Quaternion& a, const Quaternion& b);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation, t clamped to 0..1: cheaper than Slerp and
// takes the shorter way round like it, but does not turn at an even rate
// (it is slower at the ends). Right for per-frame smoothing towards a target.
Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t);

}  // namespace engine
