#include "engine/backend/web/WebLoop.hpp"

#include <emscripten/emscripten.h>

#include "engine/backend/web/WebBackend.hpp"
#include "engine/core/World.hpp"

namespace engine {
namespace {

// clang-format off
EM_JS(void, deepvein_frame_done, (int frame, double workMs, double nowMs), {
  var frames = Module.deepveinFrames || (Module.deepveinFrames = []);
  var ends = Module.deepveinFrameEnds || (Module.deepveinFrameEnds = []);
  if (frames.length >= 600) { frames.shift(); ends.shift(); }
  frames.push(workMs);
  ends.push(nowMs);
  Module.deepveinFrameCount = frame;
  if (frame === 1) {
    Module.deepveinFirstFrameMs = nowMs;
    if (Module.onFirstFrame) Module.onFirstFrame(nowMs);
  }
});
// clang-format on

struct LoopState {
  World* world = nullptr;
  WebBackend* backend = nullptr;
  WebLoopOptions options;
  int frames = 0;
  double lastStepMs = -1.0;
};

void Frame(void* arg) {
  auto& s = *static_cast<LoopState*>(arg);
  World& world = *s.world;
  const double now = emscripten_get_now();
  const int target = world.GetTime().targetFrameRate;
  // Animation frames come at the display's rate; skip those that come too soon.
  // The 0.8 lets a 60 Hz display's slightly early frames through at 60 fps.
  if (target > 0 && s.lastStepMs >= 0.0 && now - s.lastStepMs < 0.8 * 1000.0 / target) return;

  world.MakeCurrent();
  s.backend->PollEvents(world.GetInput());
  world.SetScreenSize(s.backend->SurfaceSize());
  const float dt = s.options.fixedDelta > 0.0f ? s.options.fixedDelta
                   : s.lastStepMs < 0.0        ? 0.0f
                                               : static_cast<float>((now - s.lastStepMs) / 1000.0);
  s.lastStepMs = now;
  world.Step(dt);
  if (s.options.onFrame) s.options.onFrame(world);
  s.backend->Present(world);
  ++s.frames;
  const double end = emscripten_get_now();
  deepvein_frame_done(s.frames, end - now, end);

  if (world.QuitRequested() || (s.options.maxFrames >= 0 && s.frames >= s.options.maxFrames)) {
    emscripten_cancel_main_loop();
    if (s.options.onStop) s.options.onStop(s.frames);
  }
}

}  // namespace

void WebLoop::Run(World& world, WebBackend& backend, WebLoopOptions options) {
  // Lives as long as the page: the browser calls Frame until the loop stops.
  auto* state = new LoopState{&world, &backend, std::move(options)};
  backend.SetPauseListener([state](bool paused) {
    state->world->MakeCurrent();
    state->world->SetApplicationPaused(paused);
    if (!paused) state->lastStepMs = -1.0;  // the hidden time is not played
  });
  // 0: the browser's animation frames; Frame paces itself to the target rate.
  // No simulated endless loop: it unwinds the caller by throwing, and with
  // wasm exceptions that destroys the caller's objects on the way.
  emscripten_set_main_loop_arg(&Frame, state, 0, EM_FALSE);
}

}  // namespace engine
