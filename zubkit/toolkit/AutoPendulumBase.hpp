#pragma once
// The sine oscillator behind AutoMove_Pendulum, AutoRotate_Pendulum and
// AutoScale_Pendulum: each frame one local value of the own transform (which
// one is the subclass's) is set to originValue + amplitude * sin(2 pi lapse /
// interval), in scaled time.
//
// With canMoveByOther, what other code did to the value since the last frame
// (the value now against the value this one left) moves the centre, so the
// swing travels with the object instead of pulling it back.
//
// An interval that is not a positive number, or a swing that works out to no
// number, logs one warning per component and writes nothing.
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"

namespace Zubkit {

class AutoPendulumBase : public engine::Component {
 public:
  // Follow changes that other code makes to the same value.
  bool canMoveByOther = false;
  // Starting phase, as a fraction of one period.
  float firstTimePosition = 0.0f;
  // Period in seconds.
  float interval = 4.0f;
  // Peak offset per axis.
  engine::Vector3 amplitude;
  // Elapsed seconds, phase included.
  float lapse = 0.0f;
  // The own transform (never another object's), cached on the first frame.
  engine::Transform* transform = nullptr;
  // Centre of the swing.
  engine::Vector3 originValue{0.0f};
  // The value as this component left it in the previous frame.
  engine::Vector3 lastValue{0.0f};

  void Start() override;
  void Update() override;

 protected:
  AutoPendulumBase(const char* className, const engine::Vector3& defaultAmplitude)
      : amplitude(defaultAmplitude), className_(className) {}

  virtual engine::Vector3 Read(const engine::Transform& own) const = 0;
  virtual void Write(engine::Transform& own, const engine::Vector3& value) const = 0;
  // How far the value moved between two reads. Angles override it to take the
  // short way round, so a read-back that wraps at 0/360 is no 360-degree move.
  virtual engine::Vector3 Change(const engine::Vector3& now, const engine::Vector3& before) const {
    return now - before;
  }

 private:
  bool IntervalUsable() const;
  void WarnOnce(const char* what);

  const char* className_;
  bool warned_ = false;
};

}  // namespace Zubkit
