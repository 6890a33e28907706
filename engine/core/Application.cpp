/*
 * Runs the blocking frame loop: poll input, step the world, present, then sleep if nothing else
 * sets the pace. It ends when a limit is reached, the backend stops polling or the world asks to
 * quit, and returns the number of frames presented.
 */
#include "engine/core/Application.hpp"

#include <chrono>
#include <thread>

namespace engine {

int Application::Run(const RunLimits& limits) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  Clock::time_point nextFrame = start;
  int frames = 0;
  int appliedVSync = -1;
  bool platformVSync = false;
  backend_.SetPauseListener([this](bool paused) { world_.SetApplicationPaused(paused); });

  while (true) {
    if (limits.maxFrames >= 0 && frames >= limits.maxFrames) break;
    const Clock::time_point now = Clock::now();
    if (limits.maxSeconds >= 0.0 &&
        std::chrono::duration<double>(now - start).count() >= limits.maxSeconds) {
      break;
    }
    world_.MakeCurrent();
    // A quit requested during Step is seen here on the next pass, so that frame is still presented
    // and counted.
    if (!backend_.PollEvents(world_.GetInput()) || world_.QuitRequested()) break;
    world_.SetScreenSize(backend_.SurfaceSize());

    const TimeState& time = world_.GetTime();
    if (time.vSyncCount != appliedVSync) {
      appliedVSync = time.vSyncCount;
      // Turning vsync off may succeed too, but then the loop must pace itself; hence the test for
      // a count above 0.
      platformVSync = backend_.SetVSync(appliedVSync) && appliedVSync > 0;
    }

    const float dt = limits.fixedDelta > 0.0f
                         ? limits.fixedDelta
                         : std::chrono::duration<float>(now - last).count();
    last = now;
    // On the clock, the first frame has no earlier one to measure from and steps by 0.
    world_.Step(frames == 0 && limits.fixedDelta <= 0.0f ? 0.0f : dt);
    if (onFrame) onFrame(world_);
    backend_.Present(world_);
    ++frames;

    // Pace to the target frame rate unless the display already does.
    if (!platformVSync && time.targetFrameRate > 0 && limits.fixedDelta <= 0.0f) {
      const auto period = std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / time.targetFrameRate));
      // Deadlines advance by whole periods, so a late wake-up does not add up. At 50 fps they fall
      // at 20, 40 and 60 ms; a frame due at 40 that ends at 75 is more than one period late, and
      // the schedule restarts at 75.
      nextFrame += period;
      const Clock::time_point after = Clock::now();
      if (nextFrame < after - period) nextFrame = after;  // fell behind: do not try to catch up
      std::this_thread::sleep_until(nextFrame);
    }
  }
  // The listener captures `this`, so it is removed before the loop's owner can go away.
  backend_.SetPauseListener({});
  return frames;
}

}  // namespace engine
