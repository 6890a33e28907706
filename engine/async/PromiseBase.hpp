#pragma once
// The part of a Task's coroutine frame that does not depend on its result type.
//
// Routines form chains: a fire-and-forget routine (the root) awaits a Task,
// which awaits another, down to the one frame that waits on the scheduler. Every
// frame points at its root; the root knows the scheduler it runs on and the
// object it is bound to, so the waiting frame can tell whether the chain may
// still resume, and the scheduler can destroy the whole chain through the root.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "engine/async/FramePool.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class AsyncScheduler;
class World;

namespace detail {

struct PromiseBase {
  static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};

  PromiseBase() = default;
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  // A root leaves its scheduler, however it ends.
  ~PromiseBase();

  static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
  static void operator delete(void* frame, std::size_t size) noexcept {
    FramePool::Deallocate(frame, size);
  }

  void unhandled_exception() noexcept { exception = std::current_exception(); }
  bool IsRoot() const { return scheduler != nullptr; }
  // False once the object the routine is bound to is gone: the chain must not resume.
  bool OwnerAlive() const {
    return root->ownerIndex == 0 || Object::IsAlive(root->ownerIndex, root->ownerGeneration);
  }

  std::coroutine_handle<> continuation;  // the awaiting frame, if awaited
  std::exception_ptr exception;
  PromiseBase* root = this;
  // While the awaiter runs the frame's first stretch: a frame that ends within
  // it lets the awaiter carry on in place instead of being resumed, so a loop
  // over tasks that finish at once runs flat, without optimiser help.
  bool starting = false;
  bool endedWhileStarting = false;

  // Roots only.
  AsyncScheduler* scheduler = nullptr;
  std::coroutine_handle<> self;
  PromiseBase* prevRoot = nullptr;
  PromiseBase* nextRoot = nullptr;
  std::uint32_t ownerIndex = 0;  // 0: not bound
  std::uint32_t ownerGeneration = 0;
  std::uint32_t ownedSlot = kNoSlot;
};

// Starts `frame` as a root on `world` (the current world when null), bound to
// `owner` when given.
void StartRoutine(std::coroutine_handle<> frame, PromiseBase& promise, World* world,
                  const Object* owner);
// Logs the exception that ended a root, if any: an error, unless it is a cancellation.
void ReportEscaped(const PromiseBase& root) noexcept;

// The last step of a Task: hand control back to the awaiting frame, or, at a
// root, report what escaped and free the chain's last frame.
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> frame) noexcept {
    PromiseBase& promise = frame.promise();
    if (promise.continuation) {
      if (!promise.starting) return promise.continuation;
      promise.endedWhileStarting = true;
      return std::noop_coroutine();
    }
    if (promise.IsRoot()) {
      ReportEscaped(promise);
      frame.destroy();
    }
    return std::noop_coroutine();
  }
  void await_resume() const noexcept {}
};

}  // namespace detail
}  // namespace engine
