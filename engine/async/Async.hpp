#pragma once
// The async library's front door: waits to co_await from a Task, and starting
// routines. Everything runs on the main thread, resumed by the world's
// AsyncScheduler at named frame points (see AsyncScheduler.hpp for exactly
// when each wait resumes).
//
//   Task Damage(int damage) {                                  // a member coroutine
//     co_await Async::Delay(250);                              // scaled ms, Update point
//     co_await Async::DelayFrame(2, CancellationToken::OnDestroy(*this));
//     if (co_await Async::Yield(FramePoint::PostLateUpdate, cts.Token())
//             .SuppressCancellationThrow()) co_return;
//   }
//   Async::Run(*this, Damage(5));   // bound to this component: never resumes after it is gone
#include "engine/async/AsyncScheduler.hpp"
#include "engine/async/AsyncWait.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/async/CancellationTokenSource.hpp"
#include "engine/async/Task.hpp"
#include "engine/core/FrameLoop.hpp"

namespace engine {

// Which clock a delay counts on: Scaled stops with time scale 0, Unscaled does not.
enum class DelayTime { Scaled, Unscaled };

namespace Async {

inline AsyncWait Delay(int milliseconds, DelayTime time = DelayTime::Scaled,
                       CancellationToken token = {}) {
  return AsyncWait(
      time == DelayTime::Scaled ? AsyncWait::Kind::ScaledTime : AsyncWait::Kind::UnscaledTime,
      milliseconds, std::move(token));
}
inline AsyncWait Delay(int milliseconds, CancellationToken token) {
  return Delay(milliseconds, DelayTime::Scaled, std::move(token));
}
inline AsyncWait DelayFrame(int frames, CancellationToken token = {}) {
  return AsyncWait(AsyncWait::Kind::Frames, frames, std::move(token));
}
inline AsyncWait NextFrame(CancellationToken token = {}) { return DelayFrame(1, std::move(token)); }
inline AsyncWait Yield(FramePoint point = FramePoint::Update, CancellationToken token = {}) {
  return AsyncWait(AsyncWait::Kind::Point, static_cast<int>(point), std::move(token));
}

// Runs `routine` fire-and-forget on the current world.
template <class T>
void Run(TaskOf<T> routine) {
  routine.Forget();
}
// Runs `routine` fire-and-forget, bound to `owner` (a component or scene object).
template <class T, class O>
void Run(const O& owner, TaskOf<T> routine) {
  routine.Forget(owner);
}

}  // namespace Async
}  // namespace engine
