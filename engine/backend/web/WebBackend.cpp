/*
 * Connects a page's canvas to the engine. Static callbacks get the backend through their user
 * pointer, convert positions to surface pixels and append to events_; PollEvents later replays
 * that queue into the InputState and empties it. Present draws the world, unless the context is
 * lost, and first rebuilds the renderer if the context has come back. Create makes the WebGL
 * context current before the renderer starts, and the destructor undoes the steps while that
 * context still exists.
 */
#include "engine/backend/web/WebBackend.hpp"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <cstdio>

#include "engine/backend/gl/Gl.hpp"
#include "engine/backend/web/DomKeys.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"

namespace engine {
namespace {

// Keys whose browser default (scrolling, leaving the canvas) would fight the game.
bool KeepFromPage(KeyCode key) {
  // OnKey returns this answer to Emscripten, where true suppresses the browser's default action.
  // Keys not listed keep theirs, so F5 still reloads the page even though the game hears it too.
  switch (key) {
    case KeyCode::Space:
    case KeyCode::Tab:
    case KeyCode::Backspace:
    case KeyCode::UpArrow:
    case KeyCode::DownArrow:
    case KeyCode::LeftArrow:
    case KeyCode::RightArrow:
      return true;
    default:
      return false;
  }
}

// clang-format off
EM_JS(void, deepvein_canvas_origin, (const char* selector, float* xy), {
  var canvas = document.querySelector(UTF8ToString(selector));
  var r = canvas ? canvas.getBoundingClientRect() : { left: 0, top: 0 };
  HEAPF32[xy >> 2] = r.left;
  HEAPF32[(xy >> 2) + 1] = r.top;
});
// clang-format on

}  // namespace

// Files written through stdio (the game trace) sit in the C library's buffers;
// the page calls this before reading them from the virtual file system.
extern "C" EMSCRIPTEN_KEEPALIVE void deepvein_flush_files() { std::fflush(nullptr); }

std::unique_ptr<WebBackend> WebBackend::Create(const WebBackendOptions& options,
                                               std::string* error) {
  // Returning null also destroys the half-built backend, so its destructor has to cope with each
  // stage reached: context_ is still 0 if no context was made, and the GL cleanup is then skipped.
  auto fail = [&](std::string message) -> std::unique_ptr<WebBackend> {
    if (error != nullptr) *error = std::move(message);
    return nullptr;
  };
  std::unique_ptr<WebBackend> b(new WebBackend());
  b->canvas_ = options.canvas;
  b->samples_ = options.samples;

  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  // Depth and multisampling live in the renderer's own frame target, which is
  // blitted to the page's buffer: that buffer must be single-sampled.
  attrs.alpha = EM_FALSE;
  attrs.depth = EM_FALSE;
  attrs.stencil = EM_FALSE;
  attrs.antialias = EM_FALSE;
  attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(b->canvas_.c_str(), &attrs);
  if (context <= 0) return fail("no WebGL2 context on " + b->canvas_);
  b->context_ = context;
  // GL calls go to the current context, so this must come before the renderer's Init.
  emscripten_webgl_make_context_current(context);

  std::string why;
  if (!b->renderer_.Init(options.samples, &why)) return fail(why);
  b->RefreshSize();
  b->RegisterCallbacks();
  Log::Debug("video: ", reinterpret_cast<const char*>(glGetString(GL_VERSION)), " on ",
             reinterpret_cast<const char*>(glGetString(GL_RENDERER)), ", surface ",
             b->surfaceSize_.x, "x", b->surfaceSize_.y);
  return b;
}

WebBackend::~WebBackend() {
  // Sound stops first, as the script node calls into audio_. The null callbacks then unregister
  // the handlers, which hold a raw pointer to this object; a handler added in RegisterCallbacks
  // needs its counterpart here.
  audio_.Stop();
  const char* canvas = canvas_.c_str();
  emscripten_set_mousedown_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_webglcontextlost_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_webglcontextrestored_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchstart_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
  if (context_ > 0) {
    emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
    // The renderer frees its GL objects while their context is current; only then is the context
    // destroyed.
    renderer_.Shutdown();
    emscripten_webgl_destroy_context(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
  }
}

void WebBackend::RegisterCallbacks() {
  // Each handler gets `this` as its user data, so the backend must stay at one address while they
  // are registered. EM_TRUE asks for the capture phase, before handlers on inner elements.
  const char* canvas = canvas_.c_str();
  emscripten_set_mousedown_callback(canvas, this, EM_TRUE, &WebBackend::OnMouse);
  // Moves and the release on the whole page: a drag may leave the canvas.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                    &WebBackend::OnMouse);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                  &WebBackend::OnMouse);
  emscripten_set_webglcontextlost_callback(canvas, this, EM_TRUE, &WebBackend::OnContextLost);
  emscripten_set_webglcontextrestored_callback(canvas, this, EM_TRUE,
                                               &WebBackend::OnContextRestored);
  emscripten_set_touchstart_callback(canvas, this, EM_TRUE, &WebBackend::OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_TRUE, &WebBackend::OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_TRUE, &WebBackend::OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_TRUE, &WebBackend::OnTouch);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE,
                                  &WebBackend::OnKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebBackend::OnKey);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebBackend::OnBlur);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, &WebBackend::OnVisibility);
}

// Called on every poll, which is how a resize, a zoom or a moved canvas is noticed without a
// callback for it.
void WebBackend::RefreshSize() {
  double w = 0.0, h = 0.0;
  emscripten_get_element_css_size(canvas_.c_str(), &w, &h);
  const double ratio = emscripten_get_device_pixel_ratio();
  cssSize_ = {static_cast<float>(w), static_cast<float>(h)};
  float origin[2] = {0.0f, 0.0f};
  deepvein_canvas_origin(canvas_.c_str(), origin);
  cssOrigin_ = {origin[0], origin[1]};
  // A CSS box of 800 x 600 at ratio 1.5 gives 1200 x 900. The floor of 1 keeps a collapsed canvas
  // from producing an empty surface.
  const Vector2Int pixels{std::max(1, static_cast<int>(std::lround(w * ratio))),
                          std::max(1, static_cast<int>(std::lround(h * ratio)))};
  // Setting a canvas's size clears it and reallocates its buffer, even when the numbers are the
  // same, so it is done only on a change.
  if (pixels != surfaceSize_) {
    emscripten_set_canvas_element_size(canvas_.c_str(), pixels.x, pixels.y);
    surfaceSize_ = pixels;
  }
}

// CSS pixels from the canvas's top-left to surface pixels from its bottom-left.
Vector2 WebBackend::ToSurface(float cssX, float cssY) const {
  // A canvas without a box would divide by zero below.
  if (cssSize_.x <= 0.0f || cssSize_.y <= 0.0f) return {0.0f, 0.0f};
  const Vector2 scale = Vector2(surfaceSize_) / cssSize_;
  // The halves map pixel centres to pixel centres. With a 400 x 300 box on an 800 x 600 surface
  // the scale is 2, and CSS (0, 0) becomes (0.5, 598.5): the middle of the two leftmost columns
  // and of the two top rows.
  return {(cssX + 0.5f) * scale.x - 0.5f, (cssSize_.y - cssY - 0.5f) * scale.y - 0.5f};
}

int WebBackend::OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  // Page coordinates, since moves and releases come from the whole page.
  const Vector2 p = b.ToSurface(static_cast<float>(e->clientX) - b.cssOrigin_.x,
                                static_cast<float>(e->clientY) - b.cssOrigin_.y);
  if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
    b.events_.push_back({Event::Type::Move, p});
    return EM_FALSE;
  }
  if (e->button != 0) return EM_FALSE;  // the pointer is the left button
  if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
    b.mouseDown_ = true;
    b.events_.push_back({Event::Type::Press, p});
  } else if (b.mouseDown_) {
    // The release is heard on the whole window, so one without a press on the canvas, or one that
    // comes after LetGo has cleared the flag, is dropped here.
    b.mouseDown_ = false;
    b.events_.push_back({Event::Type::Release, p});
  }
  return EM_TRUE;
}

int WebBackend::OnTouch(int type, const EmscriptenTouchEvent* e, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list holds other fingers still on the screen too; isChanged marks those this event is
    // about.
    if (!t.isChanged) continue;
    // Target coordinates are already relative to the canvas, so unlike the mouse no origin is
    // subtracted.
    const Vector2 p = b.ToSurface(static_cast<float>(t.targetX), static_cast<float>(t.targetY));
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
      if (b.finger_) continue;  // later fingers do not steal the pointer
      // This finger owns the pointer until it lifts. If finger 1 lands while finger 0 is down, it
      // stays ignored even after finger 0 lifts, since its start has passed; it must touch again
      // to press.
      b.finger_ = t.identifier;
      b.events_.push_back({Event::Type::Press, p});
    } else if (b.finger_ && *b.finger_ == t.identifier) {
      if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
        b.events_.push_back({Event::Type::Move, p});
      } else {
        // End and cancel both arrive here, so an interrupted touch does not leave the pointer
        // pressed.
        b.events_.push_back({Event::Type::Release, p});
        b.finger_.reset();
      }
    }
  }
  // Handled: the page neither scrolls nor sends the mouse events a browser
  // makes up from touches (the pointer would be pressed twice).
  return EM_TRUE;
}

int WebBackend::OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  const KeyCode key = DomCodeToKeyCode(e->code);
  if (key == KeyCode::None) return EM_FALSE;
  // Repeats are not queued, but they still reach the return below: a held arrow key would
  // otherwise scroll the page from its second event on.
  if (!e->repeat) {
    b.events_.push_back(
        {type == EMSCRIPTEN_EVENT_KEYDOWN ? Event::Type::KeyDown : Event::Type::KeyUp, {}, key});
  }
  return KeepFromPage(key) ? EM_TRUE : EM_FALSE;
}

int WebBackend::OnBlur(int, const EmscriptenFocusEvent*, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  b.LetGo();
  return EM_FALSE;
}

int WebBackend::OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  // The release only joins the queue and reaches the input at the next PollEvents, while the pause
  // listener hears of the change right away.
  if (e->hidden) b.LetGo();
  b.NotifyApplicationPause(e->hidden != 0);
  return EM_FALSE;
}

int WebBackend::OnContextLost(int, const void*, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  b.contextLost_ = true;
  Log::Warning("video: the WebGL context was lost; drawing waits for it to come back");
  return EM_TRUE;  // handled: the browser may restore it
}

int WebBackend::OnContextRestored(int, const void*, void* self) {
  auto& b = *static_cast<WebBackend*>(self);
  b.contextLost_ = false;
  // Only a flag: the GL work waits for Present, which makes the context current first.
  b.rebuildRenderer_ = true;
  return EM_TRUE;
}

// Focus gone: nothing held now can be seen being let go.
void WebBackend::LetGo() {
  // Forgetting the finger and the button makes their late end events count for nothing, so no
  // Release follows the ReleaseAll.
  finger_.reset();
  mouseDown_ = false;
  events_.push_back({Event::Type::ReleaseAll});
}

bool WebBackend::PollEvents(InputState& input) {
  // Queued positions were converted on arrival, with the size known then; the new size applies to
  // later events.
  RefreshSize();
  audio_.KeepTime(emscripten_get_now());
  for (const Event& e : events_) {
    switch (e.type) {
      case Event::Type::Press:
        input.PointerPressed(e.position);
        break;
      case Event::Type::Move:
        input.PointerMoved(e.position);
        break;
      case Event::Type::Release:
        input.PointerReleased(e.position);
        break;
      case Event::Type::KeyDown:
        input.KeyPressed(e.key);
        break;
      case Event::Type::KeyUp:
        input.KeyReleased(e.key);
        break;
      case Event::Type::ReleaseAll:
        input.ReleaseAll();
        break;
    }
  }
  // Emptied after the replay, so each event reaches the input once; the vector keeps its storage
  // for the next frame.
  events_.clear();
  return true;  // a page is closed, never asked to quit
}

void WebBackend::Present(World& world) {
  if (contextLost_) return;
  emscripten_webgl_make_context_current(static_cast<EMSCRIPTEN_WEBGL_CONTEXT_HANDLE>(context_));
  if (rebuildRenderer_) {
    rebuildRenderer_ = false;
    // The old GL names mean nothing to the restored context: forget them all.
    renderer_.Shutdown();
    std::string why;
    if (!renderer_.Init(samples_, &why)) {
      Log::Error("video: cannot draw again after the WebGL context came back: ", why);
      // Treated as lost again, so later frames return early instead of drawing with a renderer
      // that failed to start. Another restore event clears this and sets rebuildRenderer_ for a
      // new try.
      contextLost_ = true;
      return;
    }
    Log::Info("video: the WebGL context is back");
  }
  drawer_.Draw(world, renderer_, surfaceSize_);
  // No swap: the browser shows the canvas when this frame's callback returns.
}

int WebBackend::StartAudio(AudioRenderFn render) { return audio_.Start(std::move(render)); }

}  // namespace engine
