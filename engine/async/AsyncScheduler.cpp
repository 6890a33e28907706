#include "engine/async/AsyncScheduler.hpp"

#include <algorithm>

#include "engine/async/AsyncWait.hpp"
#include "engine/async/CancelState.hpp"
#include "engine/async/CancellationToken.hpp"
#include "engine/async/PromiseBase.hpp"

namespace engine {
namespace {

// Float frame deltas summed in double drift by far less than this; it keeps a
// Delay(250) at 60 fps on frame 15 whichever way the rounding went.
constexpr double kTimeTolerance = 1e-6;
constexpr std::uint32_t kNoSlot = detail::PromiseBase::kNoSlot;

// Object::IsAlive, without the call, for the per-frame scans. The handle table
// only grows, so an index that once named an object stays in range; `slots` is
// fetched once per scan, which runs no code that could create objects.
bool Alive(const detail::HandleSlot* slots, std::uint32_t index, std::uint32_t generation) {
  const detail::HandleSlot& slot = slots[index];
  return slot.generation == generation && slot.object != nullptr;
}

}  // namespace

AsyncScheduler::AsyncScheduler(World& world) : world_(world) {
  seenCancelEpoch_ = detail::CancelEpoch();
  FrameLoop& loop = world.GetFrameLoop();
  for (FramePoint point : {FramePoint::EarlyUpdate, FramePoint::Update, FramePoint::LateUpdate,
                           FramePoint::PostLateUpdate}) {
    loop.Subscribe(point, frame_order::kAsync, [this, point] { Run(point); });
  }
}

AsyncScheduler::~AsyncScheduler() {
  // Every running frame belongs to a root's chain; destroying a root takes its
  // frames' waits off the queues and the root off the list.
  while (firstRoot_ != nullptr) firstRoot_->self.destroy();
}

std::size_t AsyncScheduler::WaitCount() const {
  std::size_t n = 0;
  for (const WaitHeap& heap : heaps_) n += heap.Size();
  for (const auto& list : points_) {
    for (const AsyncWait* wait : list) n += wait != nullptr ? 1 : 0;
  }
  return n;
}

void AsyncScheduler::Reserve(std::size_t waits) {
  for (WaitHeap& heap : heaps_) heap.Reserve(waits);
  for (auto& list : points_) list.reserve(waits);
  watched_.reserve(waits);
  ready_.reserve(waits);
  // A waiting routine binds at most its root's owner and one object per frame
  // of its chain; two per wait covers the usual member routine run by its owner.
  bound_.reserve(2 * waits);
  orphans_.reserve(waits);
}

std::size_t AsyncScheduler::Capacity() const {
  std::size_t n = std::min(watched_.capacity(), ready_.capacity());
  n = std::min(n, orphans_.capacity());
  n = std::min(n, bound_.capacity() / 2);
  for (const WaitHeap& heap : heaps_) n = std::min(n, heap.Capacity());
  for (const auto& list : points_) n = std::min(n, list.capacity());
  return n;
}

// --- Waits ------------------------------------------------------------------------

void AsyncScheduler::Enqueue(AsyncWait& wait) {
  wait.scheduler_ = this;
  wait.order_ = nextOrder_++;
  const TimeState& time = world_.GetTime();
  const double frame = static_cast<double>(time.frameCount);
  switch (wait.kind_) {
    case AsyncWait::Kind::ScaledTime:
    case AsyncWait::Kind::UnscaledTime: {
      if (wait.amount_ <= 0) {
        PushHeap(wait, kFrames, frame + 1);
        break;
      }
      const bool scaled = wait.kind_ == AsyncWait::Kind::ScaledTime;
      const double now = scaled ? time.time : time.unscaledTime;
      PushHeap(wait, scaled ? kScaled : kUnscaled, now + wait.amount_ * 1e-3 - kTimeTolerance);
      break;
    }
    case AsyncWait::Kind::Frames:
      if (wait.amount_ <= 0) {
        PushPoint(wait, static_cast<int>(FramePoint::Update));
      } else {
        PushHeap(wait, kFrames, frame + wait.amount_);
      }
      break;
    case AsyncWait::Kind::Point: {
      const bool valid = wait.amount_ >= 0 && wait.amount_ < kPointCount;
      PushPoint(wait, valid ? wait.amount_ : static_cast<int>(FramePoint::Update));
      break;
    }
  }
  const CancellationToken& token = wait.token_;
  if (token.CanBeCanceled()) {
    wait.watchSlot_ = static_cast<std::uint32_t>(watched_.size());
    watched_.push_back({&wait, token.state_, token.objectIndex_, token.objectGeneration_});
  }
}

void AsyncScheduler::PushHeap(AsyncWait& wait, Clock clock, double due) {
  wait.due_ = due;
  wait.queue_ = clock;
  wait.place_ = AsyncWait::Place::Heap;
  heaps_[clock].Push(wait);
}

void AsyncScheduler::PushPoint(AsyncWait& wait, int point) {
  auto& list = points_[point];
  wait.queue_ = static_cast<std::uint8_t>(point);
  wait.place_ = AsyncWait::Place::PointList;
  wait.slot_ = static_cast<std::uint32_t>(list.size());
  list.push_back(&wait);
}

void AsyncScheduler::Dequeue(AsyncWait& wait) {
  switch (wait.place_) {
    case AsyncWait::Place::Heap:
      heaps_[wait.queue_].Remove(wait);
      break;
    case AsyncWait::Place::PointList:
      points_[wait.queue_][wait.slot_] = nullptr;
      break;
    case AsyncWait::Place::Ready:
      ready_[wait.slot_] = nullptr;
      break;
    case AsyncWait::Place::None:
      break;
  }
  wait.place_ = AsyncWait::Place::None;
  Unwatch(wait);
  wait.scheduler_ = nullptr;
}

void AsyncScheduler::Unwatch(AsyncWait& wait) {
  if (wait.watchSlot_ == kNoSlot) return;
  watched_[wait.watchSlot_].wait = nullptr;
  wait.watchSlot_ = kNoSlot;
}

// Takes a wait that has just left its heap or point list.
void AsyncScheduler::MakeReady(AsyncWait& wait) {
  Unwatch(wait);
  wait.place_ = AsyncWait::Place::Ready;
  wait.slot_ = static_cast<std::uint32_t>(ready_.size());
  ready_.push_back(&wait);
}

// --- Routines -------------------------------------------------------------------------

void AsyncScheduler::AddRoot(detail::PromiseBase& root) {
  root.scheduler = this;
  root.nextRoot = firstRoot_;
  if (firstRoot_ != nullptr) firstRoot_->prevRoot = &root;
  firstRoot_ = &root;
  if (root.selfIndex != 0) Bind(root, detail::PromiseBase::Binding::Self);
  if (root.ownerIndex != 0) Bind(root, detail::PromiseBase::Binding::Owner);
  ++routineCount_;
}

void AsyncScheduler::Bind(detail::PromiseBase& frame, detail::PromiseBase::Binding binding) {
  const bool self = binding == detail::PromiseBase::Binding::Self;
  (self ? frame.selfSlot : frame.ownerSlot) = static_cast<std::uint32_t>(bound_.size());
  bound_.push_back({&frame, self ? frame.selfIndex : frame.ownerIndex,
                    self ? frame.selfGeneration : frame.ownerGeneration, binding});
}

void AsyncScheduler::Unbind(detail::PromiseBase& frame, detail::PromiseBase::Binding binding) {
  std::uint32_t& slot =
      binding == detail::PromiseBase::Binding::Self ? frame.selfSlot : frame.ownerSlot;
  if (slot == kNoSlot) return;
  const Bound last = bound_.back();
  bound_[slot] = last;
  (last.binding == detail::PromiseBase::Binding::Self ? last.frame->selfSlot
                                                      : last.frame->ownerSlot) = slot;
  bound_.pop_back();
  slot = kNoSlot;
}

void AsyncScheduler::Leave(detail::PromiseBase& frame) {
  Unbind(frame, detail::PromiseBase::Binding::Self);
  Unbind(frame, detail::PromiseBase::Binding::Owner);
  frame.scheduler = nullptr;
  if (frame.root != &frame) return;
  if (frame.prevRoot != nullptr) {
    frame.prevRoot->nextRoot = frame.nextRoot;
  } else {
    firstRoot_ = frame.nextRoot;
  }
  if (frame.nextRoot != nullptr) frame.nextRoot->prevRoot = frame.prevRoot;
  --routineCount_;
}

// --- Frame points ------------------------------------------------------------------------

void AsyncScheduler::Run(FramePoint point) {
  if (point == FramePoint::EarlyUpdate) {
    // Deferred destroys happened at the end of the last frame: this is the first
    // point that can see them.
    DestroyOrphans();
    CollectCancelled();
  } else if (detail::CancelEpoch() != seenCancelEpoch_) {
    CollectCancelled();
  }

  auto& list = points_[static_cast<int>(point)];
  for (AsyncWait* wait : list) {
    if (wait != nullptr) MakeReady(*wait);
  }
  list.clear();

  if (point == FramePoint::Update) {
    const TimeState& time = world_.GetTime();
    CollectDue(kFrames, static_cast<double>(time.frameCount));
    CollectDue(kScaled, time.time);
    CollectDue(kUnscaled, time.unscaledTime);
  }
  ResumeReady();
}

void AsyncScheduler::DestroyOrphans() {
  const detail::HandleSlot* slots = detail::HandleSlots();
  for (std::size_t i = 0; i < bound_.size();) {
    const Bound bound = bound_[i];
    if (Alive(slots, bound.index, bound.generation)) {
      ++i;
      continue;
    }
    // Off the list first (its slot gets the last entry, so look at `i` again),
    // destroyed after the scan: a frame's destructors may start other routines.
    Unbind(*bound.frame, bound.binding);
    detail::PromiseBase& root = *bound.frame->root;
    if (!root.doomed) {
      root.doomed = true;
      orphans_.push_back(root.self);
    }
  }
  for (coro::coroutine_handle<> frame : orphans_) frame.destroy();
  orphans_.clear();
}

void AsyncScheduler::CollectCancelled() {
  seenCancelEpoch_ = detail::CancelEpoch();
  const detail::HandleSlot* slots = detail::HandleSlots();
  std::size_t kept = 0;
  for (std::size_t i = 0; i < watched_.size(); ++i) {
    const Watch& watch = watched_[i];
    if (watch.wait == nullptr) continue;
    const bool cancelled =
        (watch.objectIndex != 0 && !Alive(slots, watch.objectIndex, watch.objectGeneration)) ||
        (watch.state != nullptr && watch.state->IsCancelled());
    if (!cancelled) {
      if (kept != i) {
        watched_[kept] = watch;
        watch.wait->watchSlot_ = static_cast<std::uint32_t>(kept);
      }
      ++kept;
      continue;
    }
    AsyncWait& wait = *watch.wait;
    wait.watchSlot_ = kNoSlot;
    if (wait.place_ == AsyncWait::Place::Heap) {
      heaps_[wait.queue_].Remove(wait);
    } else {
      points_[wait.queue_][wait.slot_] = nullptr;
    }
    wait.cancelled_ = true;
    MakeReady(wait);
  }
  watched_.resize(kept);
}

void AsyncScheduler::CollectDue(Clock clock, double now) {
  WaitHeap& heap = heaps_[clock];
  while (AsyncWait* top = heap.Top()) {
    if (top->due_ > now) break;
    heap.Remove(*top);
    MakeReady(*top);
  }
}

void AsyncScheduler::ResumeReady() {
  // By index: a resumed routine may destroy frames whose waits are further on
  // (their slots are nulled) but never adds to this list.
  for (std::size_t i = 0; i < ready_.size(); ++i) {
    AsyncWait* wait = ready_[i];
    if (wait == nullptr) continue;
    ready_[i] = nullptr;
    wait->place_ = AsyncWait::Place::None;
    wait->scheduler_ = nullptr;
    if (!wait->promise_->ChainAlive()) {
      wait->promise_->root->self.destroy();
      continue;
    }
    if (!wait->cancelled_) wait->cancelled_ = wait->token_.IsCancellationRequested();
    wait->frame_.resume();
  }
  ready_.clear();
}

}  // namespace engine
