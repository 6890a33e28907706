#pragma once
// The world's async scheduler: resumes waiting routines at the frame points.
//
// When a wait resumes (all at the point's async slot, order frame_order::kAsync):
//   Delay(ms)       awaited during frame N (or before the first frame: N = 0)
//                   resumes at the Update point of the first frame M > N whose
//                   clock has advanced by at least ms since (to within a
//                   microsecond). The scaled clock adds each frame's deltaTime,
//                   so time scale 0 holds it; the unscaled clock adds
//                   unscaledDeltaTime. At 60 fps, Delay(250) awaited in frame N
//                   resumes in frame N + 15. ms <= 0 waits one frame.
//   DelayFrame(n)   awaited during frame N resumes at the Update point of frame
//                   N + n. DelayFrame(0) is Yield(FramePoint::Update).
//   Yield(point)    resumes the next time the frame loop runs `point`: in this
//                   frame if the frame has not reached it yet, else in the next.
// The Update point comes after every component's Update; PostLateUpdate ends
// the frame's late phase (see World::Step). Within a point: cancelled waits
// first, then yields, then frame waits, scaled and unscaled delays, each by
// due time and then in the order they began.
//
// Cost: delays and frame waits sit in one binary heap per clock and only the
// tops are looked at, so a pending wait costs nothing per frame. A wait with a
// cancellable token is also on a watch list, checked every EarlyUpdate (object
// lifetimes) and at any point after some source was cancelled anywhere: a
// cancelled wait resumes (with OperationCanceled) at the first point that sees
// it, no later than the next one. Frames bound to objects (see Task.hpp) are
// checked every EarlyUpdate, when the last frame's destroys have happened; a
// routine whose object is gone is destroyed there without resuming, and a wait
// is never resumed for such a routine, whenever the object went.
//
// Destroying the world destroys every routine still running, without resuming.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/async/CancellationToken.hpp"
#include "engine/async/Coroutine.hpp"
#include "engine/async/PromiseBase.hpp"
#include "engine/async/WaitHeap.hpp"
#include "engine/core/FrameLoop.hpp"
#include "engine/core/World.hpp"

namespace engine {

class AsyncWait;

class AsyncScheduler final : public WorldService {
 public:
  explicit AsyncScheduler(World& world);
  ~AsyncScheduler() override;
  AsyncScheduler(const AsyncScheduler&) = delete;
  AsyncScheduler& operator=(const AsyncScheduler&) = delete;

  // Fire-and-forget routines started on this world that have not ended.
  std::size_t RoutineCount() const { return routineCount_; }
  // Waits queued on this scheduler.
  std::size_t WaitCount() const;
  // Makes room for `waits` waits at once on each of the scheduler's lists, so
  // that a scene which knows how many routines it can have waiting at a time
  // never grows them while it runs. The lists keep what they reach either way.
  void Reserve(std::size_t waits);
  // The fewest waits any one list can hold without growing.
  std::size_t Capacity() const;

 private:
  friend class AsyncWait;
  friend struct detail::PromiseBase;
  friend void detail::StartRoutine(coro::coroutine_handle<> frame, detail::PromiseBase& promise,
                                   World* world, const Object* owner);
  friend void detail::JoinChain(detail::PromiseBase& child, detail::PromiseBase& parent);

  enum Clock : std::uint8_t { kScaled, kUnscaled, kFrames, kClockCount };
  static constexpr int kPointCount = static_cast<int>(FramePoint::Count);

  void Enqueue(AsyncWait& wait);
  void Dequeue(AsyncWait& wait);
  void PushHeap(AsyncWait& wait, Clock clock, double due);
  void PushPoint(AsyncWait& wait, int point);
  void Unwatch(AsyncWait& wait);
  void MakeReady(AsyncWait& wait);

  void AddRoot(detail::PromiseBase& root);
  void Bind(detail::PromiseBase& frame, detail::PromiseBase::Binding binding);
  void Unbind(detail::PromiseBase& frame, detail::PromiseBase::Binding binding);
  void Leave(detail::PromiseBase& frame);

  void Run(FramePoint point);
  void DestroyOrphans();
  void CollectCancelled();
  void CollectDue(Clock clock, double now);
  void ResumeReady();

  // The scans run every frame over these lists, so what they test sits in the
  // entry itself rather than behind the pointer.
  struct Watch {
    AsyncWait* wait;  // null: left since the last scan
    detail::CancelState* state;
    std::uint32_t objectIndex;
    std::uint32_t objectGeneration;
  };
  struct Bound {
    detail::PromiseBase* frame;
    std::uint32_t index;
    std::uint32_t generation;
    detail::PromiseBase::Binding binding;
  };

  World& world_;
  WaitHeap heaps_[kClockCount];
  std::vector<AsyncWait*> points_[kPointCount];
  std::vector<Watch> watched_;     // waits with a cancellable token
  std::vector<AsyncWait*> ready_;  // collected for the point being run
  std::vector<Bound> bound_;       // frames bound to objects, checked every EarlyUpdate
  std::vector<coro::coroutine_handle<>> orphans_;
  detail::PromiseBase* firstRoot_ = nullptr;
  std::size_t routineCount_ = 0;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t seenCancelEpoch_ = 0;
};

}  // namespace engine
