#pragma once
// Named points of a frame that engine services plug into (async continuations,
// tweens, the UI event system). Within a point, subscribers run by ascending
// order value, then in the order they subscribed. A subscription made while a
// point runs (a service created from another's callback) joins once that point
// is done, so the running lists never move under their callbacks.
#include <functional>
#include <vector>

namespace engine {

enum class FramePoint {
  EarlyUpdate,     // after input and time, before the first-frame hooks
  Update,          // after every component's Update
  LateUpdate,      // after every component's LateUpdate
  PostLateUpdate,  // end of the frame's late-update phase
  Count
};

// Order values used by the engine's own services.
namespace frame_order {
inline constexpr int kEventSystem = 0;
inline constexpr int kAsync = 100;
inline constexpr int kTween = 200;
inline constexpr int kParticles = 300;
inline constexpr int kAnimation = 400;
}  // namespace frame_order

class FrameLoop {
 public:
  using Callback = std::function<void()>;

  void Subscribe(FramePoint point, int order, Callback callback);
  void Run(FramePoint point);

 private:
  struct Entry {
    int order;
    Callback callback;
  };
  struct Deferred {
    FramePoint point;
    Entry entry;
  };
  void Insert(FramePoint point, Entry entry);
  void EndRun();

  std::vector<Entry> points_[static_cast<int>(FramePoint::Count)];
  std::vector<Deferred> deferred_;
  int running_ = 0;  // depth of Run calls in progress
};

}  // namespace engine
