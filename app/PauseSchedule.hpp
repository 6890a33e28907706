#pragma once
// --pause-at / --resume-at: sends the application to the background and back
// at set moments of a run, as a player switching away would, so runs without
// a window (and tests of what the game does on pause) can go through it. The
// moments are seconds of unscaled game time, checked after each frame.
#include "engine/core/World.hpp"

namespace app {

class PauseSchedule {
 public:
  // Negative: never.
  PauseSchedule(double pauseAt, double resumeAt) : pauseAt_(pauseAt), resumeAt_(resumeAt) {}

  void OnFrame(engine::World& world);

 private:
  double pauseAt_;
  double resumeAt_;
  bool paused_ = false;
  bool resumed_ = false;
};

}  // namespace app
