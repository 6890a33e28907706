#pragma once
// A wait on the async scheduler: what Async::Delay, Async::DelayFrame and
// Async::Yield return, to be co_awaited from a Task as a temporary (or moved):
// the wait then lives in the waiting coroutine frame, so queueing it allocates
// nothing and destroying the frame takes it off the scheduler. An lvalue does
// not compile, since a wait kept elsewhere could outlive its routine.
//
//   co_await Async::Delay(250, DelayTime::Scaled, token);     // throws OperationCanceled
//   bool cancelled = co_await Async::Yield(FramePoint::PostLateUpdate, token)
//                        .SuppressCancellationThrow();       // reports it instead
//
// A token that is already cancelled ends the wait at once, without suspending.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Coroutine.hpp"
#include "engine/async/PromiseBase.hpp"

namespace engine {

class AsyncScheduler;

class [[nodiscard]] AsyncWait {
 public:
  enum class Kind : std::uint8_t {
    ScaledTime,    // amount: milliseconds of scaled time
    UnscaledTime,  // amount: milliseconds of unscaled time
    Frames,        // amount: frames
    Point,         // amount: a FramePoint
  };

  AsyncWait(Kind kind, int amount, CancellationToken token) noexcept
      : token_(std::move(token)), amount_(amount), kind_(kind) {}
  // Only before it is awaited.
  AsyncWait(AsyncWait&& other) noexcept
      : token_(std::move(other.token_)), amount_(other.amount_), kind_(other.kind_) {}
  AsyncWait& operator=(AsyncWait&&) = delete;
  ~AsyncWait();

  AsyncWait operator co_await() && noexcept { return AsyncWait(std::move(*this)); }
  void operator co_await() & = delete;

  class Suppressed;
  // The same wait, whose co_await yields `true` when it was cancelled instead of throwing.
  Suppressed SuppressCancellationThrow() &&;

  bool await_ready() noexcept {
    cancelled_ = token_.IsCancellationRequested();
    return cancelled_;
  }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> frame) {
    static_assert(std::is_base_of_v<detail::PromiseBase, P>, "async waits are awaited from a Task");
    Suspend(frame, frame.promise());
  }
  void await_resume() const {
    if (cancelled_) throw OperationCanceled();
  }

 private:
  friend class AsyncScheduler;
  friend class WaitHeap;
  enum class Place : std::uint8_t { None, Heap, PointList, Ready };

  void Suspend(coro::coroutine_handle<> frame, detail::PromiseBase& promise);

  CancellationToken token_;
  AsyncScheduler* scheduler_ = nullptr;
  detail::PromiseBase* promise_ = nullptr;  // of the waiting frame
  coro::coroutine_handle<> frame_;
  double due_ = 0.0;         // heap key: seconds on its clock, or a frame number
  std::uint64_t order_ = 0;  // ties on `due_` resume in the order the waits began
  std::uint32_t slot_ = 0;   // index in its heap, point list or ready list
  std::uint32_t watchSlot_ = detail::PromiseBase::kNoSlot;
  int amount_;
  Kind kind_;
  std::uint8_t queue_ = 0;  // which heap or which point list
  Place place_ = Place::None;
  bool cancelled_ = false;
};

class [[nodiscard]] AsyncWait::Suppressed {
 public:
  explicit Suppressed(AsyncWait&& wait) noexcept : wait_(std::move(wait)) {}
  Suppressed(Suppressed&& other) noexcept : wait_(std::move(other.wait_)) {}
  Suppressed operator co_await() && noexcept { return Suppressed(std::move(*this)); }
  void operator co_await() & = delete;

  bool await_ready() noexcept { return wait_.await_ready(); }
  template <class P>
  void await_suspend(coro::coroutine_handle<P> frame) {
    wait_.await_suspend(frame);
  }
  bool await_resume() const noexcept { return wait_.cancelled_; }

 private:
  AsyncWait wait_;
};

inline AsyncWait::Suppressed AsyncWait::SuppressCancellationThrow() && {
  return Suppressed(std::move(*this));
}

}  // namespace engine
