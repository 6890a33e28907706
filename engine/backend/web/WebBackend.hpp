#pragma once
// The browser backend: a WebGL2 context on the page's canvas, sized to the
// canvas's CSS box times the device pixel ratio; mouse and touch to the
// engine's primary pointer, keys, page visibility (the application pause,
// told at once: a hidden page gets no frame to hear it in), and Web Audio. Browser
// events arrive between frames; they are queued and fed to the engine in
// PollEvents, in the order they came, as the desktop's event queue is.
//
// A lost WebGL context (phones drop them under memory pressure or in the
// background) skips drawing until the browser restores it; the renderer is
// then rebuilt, and its caches upload everything again.
//
// The page (build-web's index.html) owns the layout: a full-page canvas with
// touch-action none, so touches reach the game instead of scrolling or zooming.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/Backend.hpp"
#include "engine/backend/gl/GlRenderer.hpp"
#include "engine/backend/gl/WorldDrawer.hpp"
#include "engine/backend/web/WebAudio.hpp"
#include "engine/input/KeyCode.hpp"

struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenKeyboardEvent;
struct EmscriptenFocusEvent;
struct EmscriptenVisibilityChangeEvent;

namespace engine {

struct WebBackendOptions {
  std::string canvas = "#canvas";  // CSS selector of the canvas to draw on
  int samples = 4;                 // multisampling of the frame (0: off)
};

class WebBackend final : public Backend {
 public:
  // Null, with the reason in `error`, when the page gives no WebGL2 context.
  static std::unique_ptr<WebBackend> Create(const WebBackendOptions& options, std::string* error);
  ~WebBackend() override;

  bool PollEvents(InputState& input) override;
  Vector2Int SurfaceSize() const override { return surfaceSize_; }
  void Present(World& world) override;
  RenderStats LastFrameStats() const override { return renderer_.Stats(); }
  int StartAudio(AudioRenderFn render) override;

 private:
  struct Event {
    enum class Type : std::uint8_t { Press, Move, Release, KeyDown, KeyUp, ReleaseAll };
    Type type;
    Vector2 position{0.0f};
    KeyCode key = KeyCode::None;
  };

  WebBackend() = default;
  void RefreshSize();
  void RegisterCallbacks();
  void LetGo();
  Vector2 ToSurface(float cssX, float cssY) const;

  // html5.h callbacks; `self` is the backend.
  static int OnMouse(int type, const ::EmscriptenMouseEvent* e, void* self);
  static int OnTouch(int type, const ::EmscriptenTouchEvent* e, void* self);
  static int OnKey(int type, const ::EmscriptenKeyboardEvent* e, void* self);
  static int OnBlur(int type, const ::EmscriptenFocusEvent* e, void* self);
  static int OnVisibility(int type, const ::EmscriptenVisibilityChangeEvent* e, void* self);
  static int OnContextLost(int type, const void* reserved, void* self);
  static int OnContextRestored(int type, const void* reserved, void* self);

  std::string canvas_;
  std::intptr_t context_ = 0;  // EMSCRIPTEN_WEBGL_CONTEXT_HANDLE
  GlRenderer renderer_;
  WorldDrawer drawer_;
  WebAudio audio_;
  std::vector<Event> events_;
  Vector2 cssSize_{0.0f};
  Vector2 cssOrigin_{0.0f};  // the canvas's top-left in the page's viewport
  Vector2Int surfaceSize_{0, 0};
  std::optional<long> finger_;  // the touch that drives the pointer
  bool mouseDown_ = false;
  int samples_ = 0;
  bool contextLost_ = false;
  bool rebuildRenderer_ = false;
};

}  // namespace engine
