#include "zubkit/toolkit/AutoRotate_Pendulum.hpp"

#include <cmath>

namespace Zubkit {
namespace {

float WrapDegrees(float d) {
  d = std::remainder(d, 360.0f);  // [-180, 180]
  return d == -180.0f ? 180.0f : d;
}

}  // namespace

engine::Vector3 AutoRotate_Pendulum::Read(const engine::Transform& own) const {
  return own.LocalEulerAngles();
}

void AutoRotate_Pendulum::Write(engine::Transform& own, const engine::Vector3& value) const {
  own.SetLocalEulerAngles(value);
}

engine::Vector3 AutoRotate_Pendulum::Change(const engine::Vector3& now,
                                            const engine::Vector3& before) const {
  const engine::Vector3 d = now - before;
  return {WrapDegrees(d.x), WrapDegrees(d.y), WrapDegrees(d.z)};
}

}  // namespace Zubkit
