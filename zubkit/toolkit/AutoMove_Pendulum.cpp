/*
 * Gives the pendulum base the object's local position as the value to read and write.
 */
#include "zubkit/toolkit/AutoMove_Pendulum.hpp"

namespace Zubkit {

engine::Vector3 AutoMove_Pendulum::Read(const engine::Transform& own) const {
  return own.LocalPosition();
}

void AutoMove_Pendulum::Write(engine::Transform& own, const engine::Vector3& value) const {
  own.SetLocalPosition(value);
}

}  // namespace Zubkit
