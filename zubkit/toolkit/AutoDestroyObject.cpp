#include "zubkit/toolkit/AutoDestroyObject.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/Async.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

namespace Zubkit {

void AutoDestroyObject::Awake() {
  if (autoDestroy_sec > 0.0f) engine::Async::Run(*this, AutoDestroy(autoDestroy_sec));
}

void AutoDestroyObject::SetAutoDestroySec(float value) {
  autoDestroy_sec = value;
  engine::Async::Run(*this, AutoDestroy(autoDestroy_sec));
}

engine::Task AutoDestroyObject::AutoDestroy(float seconds) {
  // A member routine: it ends with this component, so it never acts on an
  // object destroyed while it waited. A delay of 0 ms or less waits one frame.
  // Capped so that an "effectively never" delay cannot overflow the milliseconds.
  const double ms = std::min(static_cast<double>(seconds) * 1000.0,
                             static_cast<double>(std::numeric_limits<int>::max()));
  co_await engine::Async::Delay(static_cast<int>(std::lround(ms)), engine::DelayTime::Scaled);
  if (JustInactive) {
    GetSceneObject().SetActive(false);
  } else {
    GetWorld().Destroy(&GetSceneObject());
  }
}

}  // namespace Zubkit
