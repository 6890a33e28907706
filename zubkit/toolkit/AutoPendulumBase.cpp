#include "zubkit/toolkit/AutoPendulumBase.hpp"

#include <cmath>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/math/Mathf.hpp"

namespace Zubkit {
namespace {

bool IsFinite(const engine::Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

void AutoPendulumBase::Start() {
  transform = &GetTransform();
  originValue = Read(*transform);
  lastValue = originValue;
  // A phase worked out from a bad interval would spoil lapse for good.
  const float phase = interval * firstTimePosition;
  if (IntervalUsable() && std::isfinite(phase)) lapse += phase;
}

void AutoPendulumBase::Update() {
  if (!IntervalUsable()) {
    WarnOnce("an interval that is not a positive number of seconds");
    return;
  }
  lapse += engine::Time::DeltaTime();
  const float s = std::sin(lapse * 2.0f * engine::Mathf::PI / interval);
  if (canMoveByOther) originValue += Change(Read(*transform), lastValue);
  const engine::Vector3 value = originValue + amplitude * s;
  if (!IsFinite(value)) {
    WarnOnce("a swing that is not a number");
    return;
  }
  Write(*transform, value);
  // Read back, not the value written: the transform may store it differently
  // (Euler angles come back in 0..360). Kept up to date even while others'
  // moves are ignored, so that turning canMoveByOther on takes no stale step.
  lastValue = Read(*transform);
}

bool AutoPendulumBase::IntervalUsable() const { return std::isfinite(interval) && interval > 0.0f; }

void AutoPendulumBase::WarnOnce(const char* what) {
  if (warned_) return;
  warned_ = true;
  engine::Log::Warning(className_, " on '", GetSceneObject().Name(), "': ", what,
                       "; it stays still");
}

}  // namespace Zubkit
