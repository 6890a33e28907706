#pragma once
// The browser's frame loop. A page may not block, so instead of
// Application::Run's loop the browser calls one frame per animation frame; the
// frame is the same: poll input, step the world, present. Frames are paced to
// the game's target frame rate (a 120 Hz display still plays a 30 fps game at
// 30 fps) and the clock restarts when a hidden page is shown again, so the
// game does not jump ahead.
//
// The page can watch the loop: Module.deepveinFrames gets each frame's work in
// milliseconds (step and draw calls, not the GPU's own time),
// Module.deepveinFrameEnds the page clock at the end of each, and
// Module.deepveinFrameCount the frames run so far, and Module.deepveinFirstFrameMs
// the page clock at the end of the first frame.
#include <functional>

namespace engine {

class World;
class WebBackend;

struct WebLoopOptions {
  float fixedDelta = 0.0f;              // a fixed step instead of the clock (recording, tests)
  int maxFrames = -1;                   // stop after this many frames (-1: no limit)
  std::function<void(World&)> onFrame;  // after each step, before presenting
  std::function<void(int frames)> onStop;
};

class WebLoop {
 public:
  // Hands the loop to the browser and returns; the browser calls the frames
  // from then on, so `world` and `backend` must live for the page's life (not
  // on main's stack).
  static void Run(World& world, WebBackend& backend, WebLoopOptions options);
};

}  // namespace engine
