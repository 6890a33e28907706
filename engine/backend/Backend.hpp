#pragma once
// What a platform gives the engine: a surface to show frames on, input events,
// and audio out. Nothing above engine/backend knows which backend runs.
#include <functional>
#include <string>

#include "engine/backend/DrawTypes.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class World;
class InputState;

// Fills `frames` interleaved stereo float frames. Called on the platform's audio
// thread, so it must only touch state that is safe from there (the mixer is).
using AudioRenderFn = std::function<void(float* interleavedStereo, int frames)>;

class Backend {
 public:
  virtual ~Backend() = default;

  // Feeds the input events since the last call. False once the user asked to quit.
  virtual bool PollEvents(InputState& input) = 0;
  // Size of the drawing surface in pixels.
  virtual Vector2Int SurfaceSize() const = 0;
  // Draws the world's current state and shows it.
  virtual void Present(World& world) = 0;
  // Asks the platform for vertical sync (0 off, 1 every refresh, 2 every other).
  // False if it cannot, in which case the engine paces frames itself.
  virtual bool SetVSync(int /*count*/) { return false; }
  // Writes the last presented frame as a PNG. False if this backend cannot.
  virtual bool SaveScreenshot(const std::string& /*path*/) { return false; }
  // Draw calls and triangles of the last presented frame (zero without a GPU).
  virtual RenderStats LastFrameStats() const { return {}; }
  // Starts pulling audio from `render`. Returns the sample rate the output runs
  // at, or 0 when this backend plays no sound (and never calls `render`).
  virtual int StartAudio(AudioRenderFn /*render*/) { return 0; }

  // Told, in order, each time the platform sends the application to the
  // background (minimised, switched away from on a phone) and brings it back.
  // The frame loop forwards it to World::SetApplicationPaused.
  using PauseListener = std::function<void(bool paused)>;
  void SetPauseListener(PauseListener listener) { pauseListener_ = std::move(listener); }

 protected:
  void NotifyApplicationPause(bool paused) {
    if (pauseListener_) pauseListener_(paused);
  }

 private:
  PauseListener pauseListener_;
};

}  // namespace engine
