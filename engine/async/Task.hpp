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
// (cancellation is not an error and logs nothing).
//
// Forget(owner) binds the routine to a component or scene object: once the
// owner is destroyed the routine is destroyed where it waits (locals
// destructed, never resumed), at the latest at the next frame's EarlyUpdate
// point. A member coroutine of a component (or scene object) is bound to its
// object the same way without asking, as is a coroutine whose first parameter
// is a reference to one: their bodies may touch that object. Binding holds for
// the whole chain: a routine awaiting another object's member coroutine ends
// with that object too. A routine that must outlive an object should not be
// its member; give it a token instead.
//
// A bound routine ends only with its owner's destruction: disabling or
// deactivating the owner does not stop it. Main thread only.
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Coroutine.hpp"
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
    promise_type() noexcept = default;
    // Called with the coroutine's arguments, `*this` first for a member
    // coroutine: a frame whose first argument is an object is bound to it.
    // (g++ deduces First as a reference for `*this`, hence remove_cvref.)
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&... /*rest*/) noexcept {
      if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<First>>) BindSelf(first);
    }
    TaskOf get_return_object() noexcept { return TaskOf(Frame::from_promise(*this)); }
    coro::suspend_always initial_suspend() const noexcept { return {}; }
    detail::FinalAwaiter final_suspend() const noexcept { return {}; }
  };
  using Frame = coro::coroutine_handle<promise_type>;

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

  // False for a default-made, moved-from, awaited or forgotten task.
  bool Valid() const { return static_cast<bool>(frame_); }

  // Runs the routine fire-and-forget on the current world.
  void Forget() { Start(nullptr, nullptr); }
  // Runs it on `owner`'s world, bound to `owner` (a component or scene object).
  template <class O>
  requires std::is_base_of_v<Object, O>
  void Forget(const O& owner) { Start(&owner.GetWorld(), &owner); }

  // `co_await Make()` or `co_await std::move(task)`: the awaiting frame takes the
  // task's frame over, so neither can outlive the other.
  auto operator co_await() && noexcept { return Awaiter<false>(std::exchange(frame_, {})); }
  void operator co_await() & = delete;

  class Suppressed;
  // The same task, whose co_await yields `true` when an OperationCanceled ended
  // it instead of rethrowing; other exceptions still propagate.
  Suppressed SuppressCancellationThrow() && requires std::is_void_v<T> {
    return Suppressed(std::move(*this));
  }

 private:
  template <bool Suppress>
  class Awaiter {
   public:
    explicit Awaiter(Frame frame) noexcept : frame_(frame) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    ~Awaiter() {
      if (frame_) frame_.destroy();
    }

    bool await_ready() const noexcept { return !frame_; }
    // Runs the task up to its first wait; false (do not suspend) if it ended there.
    template <class P>
    bool await_suspend(coro::coroutine_handle<P> parent) noexcept {
      static_assert(std::is_base_of_v<detail::PromiseBase, P>,
                    "a Task is awaited from another Task");
      promise_type& child = frame_.promise();
      child.continuation = parent;
      detail::JoinChain(child, parent.promise());
      child.starting = true;
      frame_.resume();
      child.starting = false;
      return !child.endedWhileStarting;
    }
    auto await_resume() const {
      if (!frame_) throw std::logic_error("awaiting an empty task");
      promise_type& p = frame_.promise();
      if constexpr (Suppress) {
        if (!p.exception) return false;
        try {
          std::rethrow_exception(p.exception);
        } catch (const OperationCanceled&) {
          return true;
        }
      } else {
        if (p.exception) std::rethrow_exception(p.exception);
        if constexpr (!std::is_void_v<T>) return T(std::move(*p.result));
      }
    }

   private:
    Frame frame_;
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

template <class T>
class [[nodiscard]] TaskOf<T>::Suppressed {
 public:
  explicit Suppressed(TaskOf&& task) noexcept : task_(std::move(task)) {}
  auto operator co_await() && noexcept { return Awaiter<true>(std::exchange(task_.frame_, {})); }
  void operator co_await() & = delete;

 private:
  TaskOf task_;
};

using Task = TaskOf<void>;

}  // namespace engine
