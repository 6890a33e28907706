#include "engine/async/AsyncWait.hpp"

#include "engine/async/AsyncScheduler.hpp"

namespace engine {

AsyncWait::~AsyncWait() {
  if (scheduler_ != nullptr) scheduler_->Dequeue(*this);
}

void AsyncWait::Suspend(std::coroutine_handle<> frame, detail::PromiseBase& root) {
  frame_ = frame;
  root_ = &root;
  cancelled_ = false;
  root.scheduler->Enqueue(*this);
}

}  // namespace engine
