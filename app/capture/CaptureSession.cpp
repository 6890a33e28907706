/*
 * Runs a game while its input is recorded or replayed or its frames are captured. Prepare, Begin,
 * Run and End go in that order: Prepare settles the caller's run settings and loads the recording,
 * Begin opens the outputs against the live surface, Run loops over the frames and End closes the
 * outputs. The flags that Begin sets tell Run and End which outputs are in use. Each step adds to
 * one game clock, which times the captured pictures and paces a visible replay. A capture failure
 * stops the loop and comes back as false from End.
 */
#include "app/capture/CaptureSession.hpp"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/backend/RgbaImage.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"

namespace app {

engine::Vector2Int CaptureSession::HeadlessSize(engine::Vector2Int fallback) const {
  return replay_ ? replay_->Recording().header.size : fallback;
}

bool CaptureSession::Prepare(RunSetup& s) {
  if (options_.Capturing() && s.headless) {
    engine::Log::Error(
        "--capture and --video draw their frames: drop --headless (they run "
        "offscreen)");
    return false;
  }
  if (!options_.replay.empty()) {
    if (s.seconds >= 0.0) {
      engine::Log::Error(
          "--seconds does not go with --replay: the replay ends where the "
          "recording ends (--frames N stops it sooner)");
      return false;
    }
    InputRecording recording;
    std::string error;
    if (!InputRecording::ReadFile(options_.replay, recording, error)) {
      engine::Log::Error("--replay ", options_.replay, ": ", error);
      // Set here alone; the other failures keep the initial 2, the status for flags that clash.
      prepareStatus_ = 1;
      return false;
    }
    const RecordingHeader& h = recording.header;
    // RunSetup holds references, so these assignments overwrite the caller's own settings.
    s.scene = h.scene;
    s.param = h.param;
    s.seed = h.seed;
    s.size = h.size;
    s.autoplay = h.autoplay;
    s.openUpgrade = h.openUpgrade;
    const int count = static_cast<int>(recording.frames.size());
    // The smaller count wins: with 250 recorded frames, a limit of 100 gives 100, a limit of 400
    // gives 250, and a negative one (no limit) gives 250.
    s.frames = s.frames >= 0 ? std::min(s.frames, count) : count;
    engine::Log::Info("replaying ", options_.replay, ": ", h.scene, ", seed ", h.seed,
                      ", parameter record ", h.param, ", ", count, " frames, ",
                      recording.Duration(), " s");
    // h refers into the recording moved here, so it must not be read after this line.
    replay_.emplace(std::move(recording));
  }
  if (options_.Capturing()) {
    s.offscreen = true;
    if (!replay_) {
      // Game time at the capture rate: S seconds are S x fps frames.
      if (s.seconds >= 0.0) {
        // Part of a frame counts as a whole one: 0.05 s at 30 fps is 1.5 and gives 2. The small
        // subtraction keeps a product that rounding left just above 60 from becoming 61.
        const int n = static_cast<int>(std::ceil(s.seconds * options_.fps - 1e-6));
        s.frames = s.frames >= 0 ? std::min(s.frames, n) : n;
        // Cleared because the frame count now carries the limit; a limit in wall-clock seconds
        // would cut a slow capture short.
        s.seconds = -1.0;
      }
      if (s.frames < 0) {
        engine::Log::Error(
            "--capture and --video need an end: --frames N, --seconds S or "
            "--replay FILE");
        return false;
      }
    }
  }
  return true;
}

bool CaptureSession::Begin(const RunSetup& s, engine::Backend& backend) {
  const engine::Vector2Int surface = backend.SurfaceSize();
  // A different size is no reason to stop: the steps and keys still replay, so this warns and goes
  // on.
  if (replay_ && surface != replay_->Recording().header.size) {
    engine::Log::Warning("replaying on a ", surface.x, "x", surface.y,
                         " surface a recording made on ", replay_->Recording().header.size.x, "x",
                         replay_->Recording().header.size.y,
                         ": the pointer will not land where it did");
  }
  if (!options_.record.empty()) {
    RecordingHeader h;
    h.seed = s.seed;
    h.scene = s.scene;
    h.param = s.param;
    // The real surface, not the requested size, because the pointer positions are recorded in its
    // pixels.
    h.size = surface;
    h.autoplay = s.autoplay;
    h.openUpgrade = s.openUpgrade;
    if (!recorder_.Open(options_.record, h)) {
      engine::Log::Error("cannot write the recording to ", options_.record);
      return false;
    }
    recording_ = true;
  }
  if (options_.Capturing()) {
    FrameCapture::Options c;
    c.pngDir = options_.captureDir;
    c.videoPath = options_.video;
    c.fps = options_.fps;
    if (replay_) {
      const int frames = std::min(s.frames, replay_->FrameCount());
      double time = 0.0;
      double first = 0.0;
      for (int i = 0; i < frames; ++i) {
        time += replay_->Recording().frames[static_cast<std::size_t>(i)].dt;
        if (i == 0) first = time;
      }
      // The capture's instants start at the first frame, whose own step is therefore taken off.
      // Steps that reach 1 s past the first frame make 31 pictures at 30 fps, counting both ends.
      c.expectedFrames = frames > 0 ? FrameCapture::FramesFor(time - first, options_.fps) : 0;
    } else {
      c.expectedFrames = s.frames;
    }
    std::string error;
    if (!capture_.Open(c, error)) {
      engine::Log::Error(error);
      return false;
    }
    capturing_ = true;
  }
  // A replay in a visible window plays at its own pace, so it can be watched.
  paceReplay_ = replay_ && !s.headless && !s.offscreen;
  return true;
}

int CaptureSession::Run(engine::World& world, engine::Backend& backend, engine::RunLimits limits,
                        const std::function<void(engine::World&)>& onFrame) {
  using Clock = std::chrono::steady_clock;
  // Captures step at the capture rate unless a replay brings its own steps.
  if (capturing_ && !replay_) limits.fixedDelta = 1.0f / static_cast<float>(options_.fps);
  const Clock::time_point start = Clock::now();
  Clock::time_point last = start;
  engine::InputState devices;
  double gameClock = 0.0;
  int frames = 0;
  // No ordinary VSync count equals -1, so the first frame applies the world's setting.
  int appliedVSync = -1;
  bool platformVSync = false;

  while (true) {
    if (limits.maxFrames >= 0 && frames >= limits.maxFrames) break;
    if (replay_ && replay_->Done()) break;
    const Clock::time_point now = Clock::now();
    if (limits.maxSeconds >= 0.0 &&
        std::chrono::duration<double>(now - start).count() >= limits.maxSeconds) {
      break;
    }
    world.MakeCurrent();
    // A replay still polls, for the window's sake, but reads none of it.
    if (!backend.PollEvents(replay_ ? devices : world.GetInput()) || world.QuitRequested()) break;
    world.SetScreenSize(backend.SurfaceSize());
    const engine::TimeState& time = world.GetTime();
    if (time.vSyncCount != appliedVSync) {
      appliedVSync = time.vSyncCount;
      platformVSync = backend.SetVSync(appliedVSync) && appliedVSync > 0;
    }

    float dt = 0.0f;
    if (replay_) {
      dt = replay_->NextDt();
      replay_->Feed(world);
    } else if (limits.fixedDelta > 0.0f) {
      dt = limits.fixedDelta;
    } else if (frames > 0) {
      // The first frame of a clocked run has nothing to measure from and steps by 0. Later ones
      // measure from loop top to loop top, so presenting and sleeping are part of the step.
      dt = std::chrono::duration<float>(now - last).count();
    }
    last = now;
    world.Step(dt);
    gameClock += dt;
    // Recorded before onFrame, so a pause that the callback sets shows in the next frame's focus
    // and not in this one's.
    if (recording_) recorder_.Record(dt, world);
    if (onFrame) onFrame(world);
    backend.Present(world);
    ++frames;
    if (capturing_ && !capture_.OnFrame(gameClock, [&](engine::RgbaImage& out) {
          return backend.ReadLastFrame(out);
        })) {
      engine::Log::Error("capture: ", capture_.Error());
      failed_ = true;
      break;
    }

    if (paceReplay_) {
      // The deadline counts from the start of the run, so small oversleeps do not add up: after 90
      // steps of 1/60 s it is 1.5 s from the start. A deadline already past returns at once and
      // lets a late replay catch up.
      std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                std::chrono::duration<double>(gameClock)));
    } else if (!replay_ && !platformVSync && time.targetFrameRate > 0 &&
               limits.fixedDelta <= 0.0f) {
      // Real-clock recording: the same pacing as the plain loop.
      std::this_thread::sleep_for(std::chrono::duration<double>(1.0 / time.targetFrameRate) -
                                  (Clock::now() - now));
    }
  }
  return frames;
}

bool CaptureSession::End() {
  bool ok = !failed_;
  if (recording_ && !recorder_.Close()) {
    engine::Log::Error("the recording ", options_.record, " was not fully written");
    ok = false;
  }
  if (capturing_) {
    // Runs after a failed loop too, so the held frame is still attempted and ffmpeg is waited for.
    const bool closed = capture_.Close();
    if (!closed) {
      // A failure during the run was reported as it happened.
      if (!failed_) engine::Log::Error("capture: ", capture_.Error());
      ok = false;
    } else {
      engine::Log::Info("capture: ", capture_.Written(), " frames at ", options_.fps, " fps",
                        options_.captureDir.empty() ? "" : " in ", options_.captureDir,
                        options_.video.empty() ? "" : " and the video ", options_.video);
    }
  }
  return ok;
}

}  // namespace app
