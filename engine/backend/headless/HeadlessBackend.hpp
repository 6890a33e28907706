#pragma once
// The backend of tests and tools: no window, no sound device. Input comes only
// from what the caller injects into the world.
#include "engine/backend/Backend.hpp"

namespace engine {

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(Vector2Int size = {1080, 1920}) : size_(size) {}

  bool PollEvents(InputState& /*input*/) override { return true; }
  Vector2Int SurfaceSize() const override { return size_; }
  void Present(World& /*world*/) override { ++presented_; }
  int PresentedFrames() const { return presented_; }

 private:
  Vector2Int size_;
  int presented_ = 0;
};

}  // namespace engine
