/*
 * Owns the SDL window and its GL context, feeds SDL's events to the input state and shows the
 * drawn world. Create builds in a fixed order (SDL, window, context, renderer, sizes) and the
 * destructor undoes it in reverse, also after a failure halfway. PollEvents keeps the window and
 * surface sizes current; pointer positions are mapped with them, and Present draws at that surface
 * size. Window and phone lifecycle events meet in one set of pause bits, which decides when the
 * application hears of a pause.
 */
#include "engine/backend/sdl/SdlBackend.hpp"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

#include "engine/backend/PointerMapping.hpp"
#include "engine/backend/RgbaImage.hpp"
#include "engine/backend/gl/Gl.hpp"
#include "engine/backend/sdl/SdlKeys.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"

namespace engine {
namespace {

SDL_Window* OpenWindow(const SdlBackendOptions& o) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // Depth and multisampling live in the renderer's own frame target.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= o.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
  return SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          o.windowSize.x, o.windowSize.y, flags);
}

// Sanitizer builds only. The GL driver leaves a little memory behind by design
// and SDL unloads it at shutdown, after which the leak checker can no longer
// name the module and the driver suppressions cannot match. Pinning the
// driver's modules keeps their names on those reports.
void KeepGlDriverLoaded() {
#if defined(__SANITIZE_ADDRESS__) && defined(__linux__)
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const char* name = info->dlpi_name;
        if (name != nullptr &&
            (std::strstr(name, "/dri/") != nullptr || std::strstr(name, "libEGL") != nullptr ||
             std::strstr(name, "libGLX") != nullptr ||
             std::strstr(name, "libgallium") != nullptr)) {
          // RTLD_NOLOAD finds only a module that is already in memory, and RTLD_NODELETE then
          // keeps it there past SDL's unloading. The handle is dropped on purpose, as nothing
          // closes it.
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        // Zero tells dl_iterate_phdr to go on to the next module.
        return 0;
      },
      nullptr);
#endif
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options,
                                               std::string* error) {
  // Returning null destroys `b`, whose destructor releases whatever was made so far. The message
  // is built before that, while SDL_GetError still holds the reason.
  auto fail = [&](std::string message) -> std::unique_ptr<SdlBackend> {
    if (error != nullptr) *error = std::move(message);
    return nullptr;
  };
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  // The pointer is the mouse or the first finger, each seen once.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return fail(std::string("SDL video init failed: ") + SDL_GetError());
  }
  // Set only once SDL_Init has succeeded; the destructor calls SDL_Quit on the strength of it.
  b->sdlInitialised_ = true;
  b->window_ = OpenWindow(options);
  if (b->window_ == nullptr) return fail(std::string("cannot open a window: ") + SDL_GetError());
  b->context_ = SDL_GL_CreateContext(b->window_);
  if (b->context_ == nullptr) {
    return fail(std::string("no OpenGL ES 3.0 context: ") + SDL_GetError());
  }
  SDL_GL_MakeCurrent(b->window_, static_cast<SDL_GLContext>(b->context_));
  // Comes after the context is created, because a driver's modules have to be loaded before they
  // can be pinned.
  KeepGlDriverLoaded();
  std::string why;
  if (!b->renderer_.Init(options.samples, &why)) return fail(why);
  // CanDraw judges the real surface, so the sizes are read first. They can differ from the
  // requested window size on a high-density display.
  b->RefreshSizes();
  if (!b->renderer_.CanDraw(b->surfaceSize_, &why)) return fail(why);
  Log::Debug("video: ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", surface ",
             b->surfaceSize_.x, "x", b->surfaceSize_.y);
  return b;
}

SdlBackend::~SdlBackend() {
  // Sound stops before SDL_Quit takes the audio subsystem away. The member's own destructor runs
  // later and finds no device left to close.
  audio_.Stop();
  if (context_ != nullptr) {
    // GL objects can only be freed with their context current, so the renderer shuts down before
    // the context is deleted. This also runs when the renderer's Init failed, so Shutdown has to
    // cope with a half-made renderer.
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(context_));
    renderer_.Shutdown();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  }
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  if (sdlInitialised_) SDL_Quit();
}

void SdlBackend::RefreshSizes() {
  SDL_GetWindowSize(window_, &windowSize_.x, &windowSize_.y);
  SDL_GL_GetDrawableSize(window_, &surfaceSize_.x, &surfaceSize_.y);
  // Window sizes are in points and drawable sizes in pixels: 540 x 960 points at a scale of 2 give
  // a surface of 1080 x 1920. Without a usable drawable size, a point is taken as a pixel.
  if (surfaceSize_.x <= 0 || surfaceSize_.y <= 0) surfaceSize_ = windowSize_;
}

bool SdlBackend::PollEvents(InputState& input) {
  bool keepRunning = true;
  SDL_Event e;
  // Drains the whole queue even after a quit event, so input queued behind it still reaches
  // `input`.
  while (SDL_PollEvent(&e) != 0) {
    switch (e.type) {
      case SDL_QUIT:
        keepRunning = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESIZED) {
          RefreshSizes();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Releases that happen while another window has the focus may never arrive, so
          // everything held is let go here. With finger_ cleared, a late motion or lift of the old
          // touch matches nothing and is ignored, and the next finger down can take the pointer.
          input.ReleaseAll();
          finger_.reset();
        } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          SetPauseReason(kMinimised, true);
        } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                   e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
          // Also sent when a maximised window is restored: only a window that
          // was minimised resumes.
          SetPauseReason(kMinimised, false);
        }
        break;
      // A phone's lifecycle. The "will" and "did" pairs arrive together here,
      // so the earliest of each is the one acted on.
      case SDL_APP_WILLENTERBACKGROUND:
        SetPauseReason(kBackground, true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPauseReason(kBackground, false);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        {
          const Vector2 p =
              WindowToSurface({static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                              windowSize_, surfaceSize_);
          if (e.type == SDL_MOUSEBUTTONDOWN) {
            input.PointerPressed(p);
          } else {
            input.PointerReleased(p);
          }
        }
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        input.PointerMoved(
            WindowToSurface({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                            windowSize_, surfaceSize_));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const std::int64_t id = e.tfinger.fingerId;
        // SDL gives touch positions as fractions of the window, 0 to 1, unlike the mouse's window
        // points, hence a conversion of its own.
        const Vector2 p = TouchToSurface({e.tfinger.x, e.tfinger.y}, windowSize_, surfaceSize_);
        if (e.type == SDL_FINGERDOWN) {
          if (finger_) break;  // later fingers do not steal the pointer
          finger_ = id;
          input.PointerPressed(p);
        } else if (finger_ && *finger_ == id) {
          if (e.type == SDL_FINGERUP) {
            input.PointerReleased(p);
            finger_.reset();
          } else {
            input.PointerMoved(p);
          }
        }
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Key repeats of a held key are dropped, so one press is reported once.
        if (e.key.repeat != 0) break;
        const KeyCode key = SdlKeyToKeyCode(e.key.keysym.sym);
        if (key == KeyCode::None) break;
        if (e.type == SDL_KEYDOWN) {
          input.KeyPressed(key);
        } else {
          input.KeyReleased(key);
        }
        break;
      }
      case SDL_MOUSEWHEEL: {
        const float dy = e.wheel.preciseY;
        // A flipped wheel reports the opposite sign, so it is negated back: -1 while flipped
        // counts as 1.
        input.Scrolled(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -dy : dy);
        break;
      }
      default:
        break;
    }
  }
  return keepRunning;
}

// Notifies only when the set of reasons turns from empty to non-empty or back. Minimised (1), then
// background (2), makes 3 and notifies once; clearing background leaves 1 and stays silent;
// clearing minimised reaches 0 and reports the resume. Setting or clearing the same reason twice
// changes nothing.
void SdlBackend::SetPauseReason(unsigned reason, bool on) {
  const bool wasPaused = pauseReasons_ != 0;
  pauseReasons_ = on ? (pauseReasons_ | reason) : (pauseReasons_ & ~reason);
  const bool paused = pauseReasons_ != 0;
  if (paused != wasPaused) NotifyApplicationPause(paused);
}

void SdlBackend::Present(World& world) {
  drawer_.Draw(world, renderer_, surfaceSize_);
  SDL_GL_SwapWindow(window_);
}

void SdlBackend::RequestWindowSize(Vector2Int size) { SDL_SetWindowSize(window_, size.x, size.y); }

// SDL returns 0 when the driver accepts the interval; 0 turns waiting off and 1 waits for each
// refresh.
bool SdlBackend::SetVSync(int count) { return SDL_GL_SetSwapInterval(count) == 0; }

bool SdlBackend::ReadLastFrame(RgbaImage& out) {
  return renderer_.ReadLastFrame(out.pixels, out.width, out.height);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
  RgbaImage image;
  // Without a frame to read it returns false and leaves no log line; only a failed write is
  // logged.
  if (!renderer_.ReadLastFrame(image.pixels, image.width, image.height)) return false;
  if (!image.SavePng(path)) {
    Log::Error("screenshot: cannot write ", path);
    return false;
  }
  return true;
}

int SdlBackend::StartAudio(AudioRenderFn render) { return audio_.Start(std::move(render)); }

}  // namespace engine
