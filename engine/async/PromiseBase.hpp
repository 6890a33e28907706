#pragma once
// The part of a Task's coroutine frame that does not depend on its result type.
//
// Routines form chains: a fire-and-forget routine (the root) awaits a Task,
// which awaits another, down to the one frame that waits on the scheduler. Each
// frame owns the one it awaits, so destroying the root destroys the chain.
// Every frame points at its root and at its awaiting parent.
//
// Frames can be bound to objects: the root to the owner given to Forget(owner),
// and any frame to the object it is a member coroutine of (or whose reference
// is its first parameter), since its body may touch that object. A chain lives
// only while all its frames' objects do; the scheduler destroys it, without
// resuming, once one is gone.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "engine/async/Coroutine.hpp"
#include "engine/async/FramePool.hpp"
#include "engine/core/Object.hpp"

namespace engine {

class AsyncScheduler;
class World;

namespace detail {

struct PromiseBase {
  static constexpr std::uint32_t kNoSlot = ~std::uint32_t{0};
  // Which of a frame's two bindings a scheduler entry stands for.
  enum class Binding : std::uint8_t { Self, Owner };

  PromiseBase() = default;
  PromiseBase(const PromiseBase&) = delete;
  PromiseBase& operator=(const PromiseBase&) = delete;
  // Leaves the scheduler's lists, however the frame ends.
  ~PromiseBase();

  static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
  static void operator delete(void* frame, std::size_t size) noexcept {
    FramePool::Deallocate(frame, size);
  }

  void unhandled_exception() noexcept { exception = std::current_exception(); }
  void BindSelf(const Object& object) {
    selfIndex = object.HandleIndex();
    selfGeneration = object.HandleGeneration();
  }
  // False once an object this frame, a frame awaiting it or the root is bound
  // to is gone: the chain must not resume.
  bool ChainAlive() const {
    for (const PromiseBase* p = this; p != nullptr; p = p->parent) {
      if (p->selfIndex != 0 && !Object::IsAlive(p->selfIndex, p->selfGeneration)) return false;
    }
    return root->ownerIndex == 0 || Object::IsAlive(root->ownerIndex, root->ownerGeneration);
  }

  coro::coroutine_handle<> continuation;  // the awaiting frame, if awaited
  std::exception_ptr exception;
  PromiseBase* root = this;
  PromiseBase* parent = nullptr;        // the awaiting frame's promise
  AsyncScheduler* scheduler = nullptr;  // set once the frame runs
  std::uint32_t selfIndex = 0;          // 0: not bound to its own object
  std::uint32_t selfGeneration = 0;
  std::uint32_t selfSlot = kNoSlot;  // entries in the scheduler's bound list
  std::uint32_t ownerSlot = kNoSlot;
  // While the awaiter runs the frame's first stretch: a frame that ends within
  // it lets the awaiter carry on in place instead of being resumed, so a loop
  // over tasks that finish at once runs flat, without optimiser help.
  bool starting = false;
  bool endedWhileStarting = false;

  // Roots only.
  bool doomed = false;  // picked for destruction by the scheduler
  coro::coroutine_handle<> self;
  PromiseBase* prevRoot = nullptr;
  PromiseBase* nextRoot = nullptr;
  std::uint32_t ownerIndex = 0;  // 0: not bound by Forget(owner)
  std::uint32_t ownerGeneration = 0;
};

// Starts `frame` as a root on `world` (the current world when null), bound to
// `owner` when given.
void StartRoutine(coro::coroutine_handle<> frame, PromiseBase& promise, World* world,
                  const Object* owner);
// Joins an awaited frame to its parent's chain, before it first runs.
void JoinChain(PromiseBase& child, PromiseBase& parent);
// Logs the exception that ended a root, if any: an error, unless it is a cancellation.
void ReportEscaped(const PromiseBase& root) noexcept;

// The last step of a Task: hand control back to the awaiting frame, or, at a
// root, report what escaped and free the chain's last frame.
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class P>
  coro::coroutine_handle<> await_suspend(coro::coroutine_handle<P> frame) noexcept {
    PromiseBase& promise = frame.promise();
    if (promise.continuation) {
      if (!promise.starting) return promise.continuation;
      promise.endedWhileStarting = true;
      return coro::noop_coroutine();
    }
    if (promise.scheduler != nullptr) {
      ReportEscaped(promise);
      frame.destroy();
    }
    return coro::noop_coroutine();
  }
  void await_resume() const noexcept {}
};

}  // namespace detail
}  // namespace engine
