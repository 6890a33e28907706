#include "zubkit/toolkit/AutoScale_Pendulum.hpp"

namespace Zubkit {

engine::Vector3 AutoScale_Pendulum::Read(const engine::Transform& own) const {
  return own.LocalScale();
}

void AutoScale_Pendulum::Write(engine::Transform& own, const engine::Vector3& value) const {
  own.SetLocalScale(value);
}

}  // namespace Zubkit
