#pragma once
// A run with the capture tools: recording its input, replaying a recording,
// writing its frames as PNGs or a video. It owns the frame loop of such runs
// (the plain loop knows no recorded time steps), and this is the whole of it:
//
//   each frame: poll the backend (a replay throws the device input away and
//   feeds the recorded frame instead), step by the recorded, fixed or measured
//   time, record what the world read, trace, present, capture.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/capture/CaptureOptions.hpp"
#include "app/capture/FrameCapture.hpp"
#include "app/capture/InputRecorder.hpp"
#include "app/capture/InputReplay.hpp"
#include "engine/backend/Backend.hpp"
#include "engine/core/Application.hpp"
#include "engine/core/World.hpp"

namespace app {

// The command line's view of the run, which a replay overrides and a
// capture adjusts. Refers to the caller's own settings.
struct RunSetup {
  std::string& scene;
  int& param;
  std::uint64_t& seed;
  engine::Vector2Int& size;
  bool& autoplay;
  bool& openUpgrade;
  bool& headless;
  bool& offscreen;
  int& frames;
  double& seconds;
};

class CaptureSession {
 public:
  explicit CaptureSession(CaptureOptions options) : options_(std::move(options)) {}

  bool Active() const { return options_.Any(); }
  bool Replaying() const { return replay_.has_value(); }
  // The surface a headless run must have: the recorded one when replaying.
  engine::Vector2Int HeadlessSize(engine::Vector2Int fallback) const;

  // Checks the flags go together, reads the recording and lets it decide
  // the scene, seed, parameter record and size. False with the message logged.
  bool Prepare(RunSetup& setup);
  // The exit status after a failed Prepare: 2 for flags that do not go
  // together, 1 for a recording that cannot be read.
  int PrepareStatus() const { return prepareStatus_; }
  // Opens the recording and the frame outputs once the backend is up.
  bool Begin(const RunSetup& setup, engine::Backend& backend);
  // Runs frames as described above, within `limits`. Returns the frames run.
  int Run(engine::World& world, engine::Backend& backend, engine::RunLimits limits,
          const std::function<void(engine::World&)>& onFrame);
  // Finishes every output. False (logged) if one failed.
  bool End();

 private:
  CaptureOptions options_;
  std::optional<InputReplay> replay_;
  InputRecorder recorder_;
  FrameCapture capture_;
  bool recording_ = false;
  bool capturing_ = false;
  bool paceReplay_ = false;
  bool failed_ = false;
  int prepareStatus_ = 2;
};

}  // namespace app
