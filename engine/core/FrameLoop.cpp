/*
 * Keeps each point's callbacks sorted on insertion, so a run is a plain walk. Subscriptions made
 * during any run, nested ones included, wait until the outermost run ends.
 */
#include "engine/core/FrameLoop.hpp"

#include <algorithm>

namespace engine {

void FrameLoop::Subscribe(FramePoint point, int order, Callback callback) {
  if (running_ > 0) {
    deferred_.push_back({point, Entry{order, std::move(callback)}});
    return;
  }
  Insert(point, Entry{order, std::move(callback)});
}

void FrameLoop::Insert(FramePoint point, Entry entry) {
  auto& list = points_[static_cast<int>(point)];
  // upper_bound goes past equal orders: 100 added to 0, 100, 200 lands at index 2, after the
  // earlier 100.
  const auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                                   [](int o, const Entry& e) { return o < e.order; });
  list.insert(at, std::move(entry));
}

void FrameLoop::Run(FramePoint point) {
  ++running_;
  try {
    for (Entry& e : points_[static_cast<int>(point)]) e.callback();
  } catch (...) {
    // Without this, a throwing callback would leave running_ raised and later subscriptions
    // deferred for good.
    EndRun();
    throw;
  }
  EndRun();
}

void FrameLoop::EndRun() {
  if (--running_ > 0) return;
  for (Deferred& d : deferred_) Insert(d.point, std::move(d.entry));
  deferred_.clear();
}

}  // namespace engine
