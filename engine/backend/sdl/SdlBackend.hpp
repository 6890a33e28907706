#pragma once
// The desktop backend: an SDL2 window (or an offscreen surface) with an OpenGL
// ES 3.0 context, mouse / touch / keyboard input, the sound device and PNG
// screenshots.
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/Backend.hpp"
#include "engine/backend/gl/GlRenderer.hpp"
#include "engine/backend/gl/WorldDrawer.hpp"
#include "engine/backend/sdl/SdlAudio.hpp"

struct SDL_Window;

namespace engine {

struct SdlBackendOptions {
  Vector2Int windowSize{540, 960};  // in window points; portrait like a phone
  std::string title = "Deepvein";
  bool hidden = false;  // no visible window: tests and screenshot runs
  bool resizable = true;
  int samples = 4;  // multisampling of the frame (0: off)
};

class SdlBackend final : public Backend {
 public:
  // Null, with the reason in `error`, when no window or no GL ES 3.0 context can be had.
  static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options, std::string* error);
  ~SdlBackend() override;

  bool PollEvents(InputState& input) override;
  Vector2Int SurfaceSize() const override { return surfaceSize_; }
  void Present(World& world) override;
  bool SetVSync(int count) override;
  bool SaveScreenshot(const std::string& path) override;
  bool ReadLastFrame(RgbaImage& out) override;
  RenderStats LastFrameStats() const override { return renderer_.Stats(); }
  int StartAudio(AudioRenderFn render) override;

  GlRenderer& Renderer() { return renderer_; }
  WorldDrawer& Drawer() { return drawer_; }
  Vector2Int WindowSize() const { return windowSize_; }
  // Asks for a new window size (tools, tests); the surface follows once the
  // resize event has been polled, as with a user's resize.
  void RequestWindowSize(Vector2Int size);

 private:
  SdlBackend() = default;
  void RefreshSizes();
  // Why the platform has the application paused: any reason pauses, and it
  // resumes when the last one clears (minimised and sent to the background
  // can overlap on a phone).
  enum PauseReason : unsigned { kMinimised = 1u, kBackground = 2u };
  void SetPauseReason(unsigned reason, bool on);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  GlRenderer renderer_;
  WorldDrawer drawer_;
  SdlAudio audio_;
  Vector2Int windowSize_{0, 0};
  Vector2Int surfaceSize_{0, 0};
  std::optional<std::int64_t> finger_;  // the touch that drives the pointer
  bool sdlInitialised_ = false;
  unsigned pauseReasons_ = 0;
};

}  // namespace engine
