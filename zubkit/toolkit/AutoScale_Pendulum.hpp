#pragma once
// Pulses its object's local scale on a sine (see AutoPendulumBase).
#include "zubkit/toolkit/AutoPendulumBase.hpp"

namespace Zubkit {

class AutoScale_Pendulum : public AutoPendulumBase {
 public:
  AutoScale_Pendulum() : AutoPendulumBase("AutoScale_Pendulum", {0.0f, 0.1f, 0.0f}) {}

 protected:
  engine::Vector3 Read(const engine::Transform& own) const override;
  void Write(engine::Transform& own, const engine::Vector3& value) const override;
};

}  // namespace Zubkit
