/*
 * Ties coroutine frames to the scheduler: a root is registered and resumed, an awaited frame
 * inherits its parent's root and scheduler, and a dying frame leaves the scheduler it was given.
 */
#include "engine/async/PromiseBase.hpp"

#include "engine/async/AsyncScheduler.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine::detail {

PromiseBase::~PromiseBase() {
  if (scheduler != nullptr) scheduler->Leave(*this);
}

void StartRoutine(coro::coroutine_handle<> frame, PromiseBase& promise, World* world,
                  const Object* owner) {
  World& w = world != nullptr ? *world : World::Current();
  promise.self = frame;
  if (owner != nullptr) {
    promise.ownerIndex = owner->HandleIndex();
    promise.ownerGeneration = owner->HandleGeneration();
  }
  w.Service<AsyncScheduler>().AddRoot(promise);
  // A root that ends without waiting may destroy its own frame in FinalAwaiter, so the promise
  // must not be touched after this.
  frame.resume();
}

void JoinChain(PromiseBase& child, PromiseBase& parent) {
  child.root = parent.root;
  child.parent = &parent;
  child.scheduler = parent.scheduler;
  if (child.selfIndex != 0) child.scheduler->Bind(child, PromiseBase::Binding::Self);
}

void ReportEscaped(const PromiseBase& root) noexcept {
  if (!root.exception) return;
  try {
    // Rethrowing sorts the stored exception by type; OperationCanceled derives from
    // std::exception, so its handler has to come first.
    std::rethrow_exception(root.exception);
  } catch (const OperationCanceled&) {
    Log::Debug("async: a fire-and-forget routine ended by cancellation");
  } catch (const std::exception& e) {
    Log::Error("async: unobserved exception in a fire-and-forget routine: ", e.what());
  } catch (...) {
    Log::Error("async: unobserved exception in a fire-and-forget routine (not a std::exception)");
  }
}

}  // namespace engine::detail
