/*
 * Queues a wait when its coroutine suspends and dequeues it if destroyed before resuming.
 */
#include "engine/async/AsyncWait.hpp"

#include "engine/async/AsyncScheduler.hpp"

namespace engine {

AsyncWait::~AsyncWait() {
  // Null unless queued; ResumeReady clears it before resuming the frame.
  if (scheduler_ != nullptr) scheduler_->Dequeue(*this);
}

void AsyncWait::Suspend(coro::coroutine_handle<> frame, detail::PromiseBase& promise) {
  frame_ = frame;
  promise_ = &promise;
  cancelled_ = false;
  promise.scheduler->Enqueue(*this);
}

}  // namespace engine
