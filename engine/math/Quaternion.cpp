#include "engine/math/Quaternion.hpp"

#include <cmath>

#include "engine/math/Mathf.hpp"

namespace engine {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, SafeNormalize(axis));
}

Quaternion Euler(const Vector3& d) {
  return AngleAxis(d.y, vec3::up) * AngleAxis(d.x, vec3::right) * AngleAxis(d.z, vec3::forward);
}

static float Wrap360(float degrees) {
  float w = std::fmod(degrees, 360.0f);
  if (w < 0.0f) w += 360.0f;
  if (w >= 360.0f - 1e-4f) w = 0.0f;
  return w;
}

Vector3 ToEuler(const Quaternion& q) {
  // Columns of the rotation: where right, up and forward end up.
  const Vector3 r = q * vec3::right;
  const Vector3 u = q * vec3::up;
  const Vector3 f = q * vec3::forward;
  const float sinX = std::clamp(-f.y, -1.0f, 1.0f);
  const float x = std::asin(sinX);
  float y;
  float z;
  if (std::fabs(sinX) < 0.9999f) {
    y = std::atan2(f.x, f.z);
    z = std::atan2(r.y, u.y);
  } else {
    // Looking straight up or down: yaw and roll share an axis, put it all in yaw.
    z = 0.0f;
    y = std::atan2(-r.z, r.x);
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = SafeNormalize(forward);
  if (glm::length(z) < 0.5f) return quat::identity;
  Vector3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Forward parallel to up: any perpendicular will do.
    x = glm::cross(std::fabs(z.x) < 0.9f ? vec3::right : vec3::forward, z);
  }
  x = glm::normalize(x);
  const Vector3 y = glm::cross(z, x);
  glm::mat3 m(x, y, z);
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // atan2 of the relative rotation stays precise for tiny angles, where acos(dot) does not.
  const Quaternion d = glm::inverse(a) * b;
  const float s = glm::length(Vector3(d.x, d.y, d.z));
  return 2.0f * std::atan2(s, std::fabs(d.w)) * Mathf::Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::slerp(a, b, Mathf::Clamp01(t));
}

Quaternion Nlerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; blending towards the one on a's side of
  // the sphere takes the short way and never passes through zero.
  const float side = glm::dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const Quaternion q = a * (1.0f - t) + b * (side * t);
  const float len = glm::length(q);
  return len > 1e-6f ? q / len : quat::identity;
}

}  // namespace engine
