#include "engine/backend/web/WebAudio.hpp"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace engine {
namespace {

// 2048 frames (43 ms at 48 kHz): short enough for a hit's sound to land with
// the hit, long enough that a busy frame does not starve the node.
constexpr int kNodeFrames = 2048;

// clang-format off
EM_JS(int, deepvein_audio_open, (WebAudio* owner, int frames), {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return 0;
  var ctx;
  try { ctx = new Context(); } catch (e) { return 0; }
  var node = ctx.createScriptProcessor(frames, 0, 2);
  node.onaudioprocess = function(ev) {
    var out = ev.outputBuffer;
    var n = out.length;
    var at = _deepvein_audio_render(owner, n) >> 2;
    var mix = HEAPF32;  // read after the call: the heap may have grown
    var l = out.getChannelData(0), r = out.getChannelData(1);
    for (var i = 0; i < n; ++i) { l[i] = mix[at + 2 * i]; r[i] = mix[at + 2 * i + 1]; }
  };
  node.connect(ctx.destination);
  var resume = function() { if (ctx.state !== 'running') ctx.resume(); };
  // Kept for the page's life: a phone may suspend the context again later.
  ['touchend', 'mousedown', 'keydown'].forEach(function(type) {
    window.addEventListener(type, resume, true);
  });
  Module.deepveinAudio = { context: ctx, node: node };
  return ctx.sampleRate | 0;
});

EM_JS(int, deepvein_audio_running, (), {
  return Module.deepveinAudio && Module.deepveinAudio.context.state === 'running' ? 1 : 0;
});

EM_JS(void, deepvein_audio_close, (), {
  var a = Module.deepveinAudio;
  if (!a) return;
  a.node.onaudioprocess = null;
  a.node.disconnect();
  a.context.close();
  Module.deepveinAudio = null;
});
// clang-format on

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const float* deepvein_audio_render(WebAudio* owner, int frames) {
  return owner->Render(frames);
}

WebAudio::~WebAudio() { Stop(); }

int WebAudio::Start(AudioRenderFn render) {
  Stop();
  render_ = std::move(render);
  sampleRate_ = deepvein_audio_open(this, kNodeFrames);
  if (sampleRate_ <= 0) render_ = nullptr;
  return sampleRate_;
}

void WebAudio::Stop() {
  if (sampleRate_ > 0) deepvein_audio_close();
  sampleRate_ = 0;
  render_ = nullptr;
}

bool WebAudio::Running() const { return sampleRate_ > 0 && deepvein_audio_running() != 0; }

const float* WebAudio::Render(int frames) {
  buffer_.resize(static_cast<std::size_t>(std::max(frames, 0)) * 2);
  std::fill(buffer_.begin(), buffer_.end(), 0.0f);
  if (render_ && frames > 0) render_(buffer_.data(), frames);
  return buffer_.data();
}

void WebAudio::KeepTime(double nowMs) {
  const double last = lastMs_;
  lastMs_ = nowMs;
  if (sampleRate_ <= 0 || last < 0.0 || Running()) {
    owedFrames_ = 0.0;
    return;
  }
  // A long gap (a hidden page) is not played out all at once.
  const double gapMs = std::clamp(nowMs - last, 0.0, 250.0);
  owedFrames_ += gapMs * sampleRate_ / 1000.0;
  const int frames = static_cast<int>(owedFrames_);
  owedFrames_ -= frames;
  if (frames > 0) Render(frames);
}

}  // namespace engine
