#pragma once
// A coroutine routine: `Task` returns nothing, `TaskOf<T>` returns a T.
//
//   Task Damage(int damage) {
//     co_await Async::Delay(250);
//     ...
//   }
//   Damage(5).Forget(*this);          // fire-and-forget, bound to this component
//   int n = co_await CountAsync();    // from another routine: resumes when it ends
//
// A task is lazy: nothing runs until it is awaited or forgotten, and the
// compiler refuses to drop one unused. Awaiting one runs it at once and resumes
// the awaiting routine when it ends; its exception is rethrown there. Forget()
// runs it on its own: an exception escaping it is logged once as unobserved
// (cancellation is not an error and logs nothing). Forget(owner) also binds it
// to a component or scene object: once the owner is destroyed the routine is
// destroyed where it waits (locals destructed, never resumed), at the latest
// at the next frame's EarlyUpdate point.
//
// A task that is awaited by reference must outlive the await. Main thread only.
#include <coroutine>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/PromiseBase.hpp"

namespace engine {

namespace detail {
template <class T>
struct TaskResult {
  template <class U>
  void return_value(U&& value) {
    result.emplace(std::forward<U>(value));
  }
  std::optional<T> result;
};
template <>
struct TaskResult<void> {
  void return_void() const noexcept {}
};
}  // namespace detail

template <class T = void>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : detail::PromiseBase, detail::TaskResult<T> {
    TaskOf get_return_object() noexcept { return TaskOf(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    detail::FinalAwaiter final_suspend() const noexcept { return {}; }
  };
  using Frame = std::coroutine_handle<promise_type>;

  TaskOf() noexcept = default;
  TaskOf(TaskOf&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  TaskOf& operator=(TaskOf&& other) noexcept {
    if (this != &other) {
      Reset();
      frame_ = std::exchange(other.frame_, {});
    }
    return *this;
  }
  ~TaskOf() { Reset(); }

  // False for a default-made, moved-from or forgotten task.
  bool Valid() const { return static_cast<bool>(frame_); }
  bool IsCompleted() const { return frame_ && frame_.done(); }

  // Runs the routine fire-and-forget on the current world.
  void Forget() { Start(nullptr, nullptr); }
  // Runs it on `owner`'s world, bound to `owner` (a component or scene object).
  template <class O>
  requires std::is_base_of_v<Object, O>
  void Forget(const O& owner) { Start(&owner.GetWorld(), &owner); }

  auto operator co_await() & noexcept { return Awaiter<false>{frame_}; }
  auto operator co_await() && noexcept { return Awaiter<true>{frame_}; }

  // Awaits the task and reports an OperationCanceled that ends it as `true`
  // instead of rethrowing it; other exceptions still propagate.
  auto SuppressCancellationThrow() && requires std::is_void_v<T> {
    return SuppressedAwaiter{std::move(*this)};
  }

 private:
  template <bool Move>
  struct Awaiter {
    bool await_ready() const noexcept { return !frame || frame.done(); }
    // Runs the task up to its first wait; false (do not suspend) if it ended there.
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) noexcept {
      static_assert(std::is_base_of_v<detail::PromiseBase, P>,
                    "a Task is awaited from another Task");
      promise_type& child = frame.promise();
      child.continuation = parent;
      child.root = parent.promise().root;
      child.starting = true;
      frame.resume();
      child.starting = false;
      return !child.endedWhileStarting;
    }
    decltype(auto) await_resume() const {
      if (!frame) throw std::logic_error("awaiting an empty task");
      promise_type& p = frame.promise();
      if (p.exception) std::rethrow_exception(p.exception);
      if constexpr (std::is_void_v<T>) {
        return;
      } else if constexpr (Move) {
        return T(std::move(*p.result));
      } else {
        return static_cast<T&>(*p.result);
      }
    }
    Frame frame;
  };

  struct SuppressedAwaiter {
    bool await_ready() const noexcept { return Awaiter<true>{task.frame_}.await_ready(); }
    template <class P>
    bool await_suspend(std::coroutine_handle<P> parent) noexcept {
      return Awaiter<true>{task.frame_}.await_suspend(parent);
    }
    bool await_resume() const {
      try {
        Awaiter<true>{task.frame_}.await_resume();
      } catch (const OperationCanceled&) {
        return true;
      }
      return false;
    }
    TaskOf task;
  };

  explicit TaskOf(Frame frame) noexcept : frame_(frame) {}

  void Start(World* world, const Object* owner) {
    Frame frame = std::exchange(frame_, {});
    if (!frame) return;
    if (frame.done()) {  // already awaited to its end: nothing left to run
      frame.destroy();
      return;
    }
    if (frame.promise().continuation) {
      frame_ = frame;
      throw std::logic_error("a task that another routine awaits cannot be forgotten");
    }
    detail::StartRoutine(frame, frame.promise(), world, owner);
  }

  void Reset() {
    if (frame_) frame_.destroy();
    frame_ = {};
  }

  Frame frame_;
};

using Task = TaskOf<void>;

}  // namespace engine
