#pragma once
// Feeds a recording back into a world, frame by frame, in place of the
// devices: before each step it sends the events that make the world's input
// read exactly what was recorded for that frame, and hands out the recorded
// time step in place of the clock.
#include "app/capture/InputRecording.hpp"

namespace engine {
class InputState;
class World;
}  // namespace engine

namespace app {

class InputReplay {
 public:
  explicit InputReplay(InputRecording recording) : recording_(std::move(recording)) {}

  const InputRecording& Recording() const { return recording_; }
  int FrameCount() const { return static_cast<int>(recording_.frames.size()); }
  bool Done() const { return next_ >= FrameCount(); }
  // The step of the frame Feed prepares next.
  float NextDt() const { return recording_.frames[static_cast<std::size_t>(next_)].dt; }

  // Prepares the next frame's input on `world`; call it right before its step.
  void Feed(engine::World& world);

 private:
  void FeedKeys(const RecordedFrame& f, engine::InputState& in);

  InputRecording recording_;
  int next_ = 0;
  // What the last fed frame left held.
  bool held_ = false;
  std::vector<engine::KeyCode> keysHeld_;
};

}  // namespace app
