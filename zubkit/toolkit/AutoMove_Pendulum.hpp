#pragma once
// Swings its object's local position to and fro on a sine (see AutoPendulumBase).
#include "zubkit/toolkit/AutoPendulumBase.hpp"

namespace Zubkit {

class AutoMove_Pendulum : public AutoPendulumBase {
 public:
  AutoMove_Pendulum() : AutoPendulumBase("AutoMove_Pendulum", {0.0f, 0.5f, 0.0f}) {}

 protected:
  engine::Vector3 Read(const engine::Transform& own) const override;
  void Write(engine::Transform& own, const engine::Vector3& value) const override;
};

}  // namespace Zubkit
