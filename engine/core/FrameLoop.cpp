#include "engine/core/FrameLoop.hpp"

#include <algorithm>

namespace engine {

void FrameLoop::Subscribe(FramePoint point, int order, Callback callback) {
  auto& list = points_[static_cast<int>(point)];
  const auto at = std::upper_bound(list.begin(), list.end(), order,
                                   [](int o, const Entry& e) { return o < e.order; });
  list.insert(at, Entry{order, std::move(callback)});
}

void FrameLoop::Run(FramePoint point) {
  auto& list = points_[static_cast<int>(point)];
  // By index: a subscriber may subscribe others (they run from the next frame on).
  const std::size_t count = list.size();
  for (std::size_t i = 0; i < count; ++i) list[i].callback();
}

}  // namespace engine
