#pragma once
// Rocks its object's local Euler angles (degrees) on a sine (see AutoPendulumBase).
#include "zubkit/toolkit/AutoPendulumBase.hpp"

namespace Zubkit {

class AutoRotate_Pendulum : public AutoPendulumBase {
 public:
  AutoRotate_Pendulum() : AutoPendulumBase("AutoRotate_Pendulum", {0.0f, 30.0f, 0.0f}) {}

 protected:
  engine::Vector3 Read(const engine::Transform& own) const override;
  void Write(engine::Transform& own, const engine::Vector3& value) const override;
  // Per axis into (-180, 180]: the angles read back lie in [0, 360), so a turn
  // from 359 to 1 degrees is +2, not -358.
  engine::Vector3 Change(const engine::Vector3& now, const engine::Vector3& before) const override;
};

}  // namespace Zubkit
