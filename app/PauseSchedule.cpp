/*
 * Fires the pause and the resume at most once each, with a microsecond of slack for rounding in
 * the summed time.
 */
#include "app/PauseSchedule.hpp"

namespace app {

void PauseSchedule::OnFrame(engine::World& world) {
  const double now = world.GetTime().unscaledTime;
  if (!paused_ && pauseAt_ >= 0.0 && now >= pauseAt_ - 1e-6) {
    paused_ = true;
    world.SetApplicationPaused(true);
  }
  // Needs the pause to have fired, so a resume moment alone does nothing.
  if (paused_ && !resumed_ && resumeAt_ >= 0.0 && now >= resumeAt_ - 1e-6) {
    resumed_ = true;
    world.SetApplicationPaused(false);
  }
}

}  // namespace app
