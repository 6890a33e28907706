#pragma once
// Sound in the browser: a Web Audio context whose script node pulls the
// engine's mix on the page's own thread, as SDL's callback does on the desktop.
// Browsers start a context suspended until the player touches the page, so
// every touch, click or key asks it to resume; until it runs, KeepTime renders
// and drops the mix at the frame clock, so clips still end on time.
#include <vector>

#include "engine/backend/Backend.hpp"

namespace engine {

class WebAudio {
 public:
  WebAudio() = default;
  ~WebAudio();
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  // Creates the context and starts pulling `render`. Returns the sample rate,
  // or 0 when the page has no Web Audio.
  int Start(AudioRenderFn render);
  void Stop();
  bool Running() const;
  // Called once a frame with the page's clock in milliseconds.
  void KeepTime(double nowMs);

  // The script node's pull: `frames` stereo frames, interleaved.
  const float* Render(int frames);

 private:
  AudioRenderFn render_;
  std::vector<float> buffer_;
  int sampleRate_ = 0;
  double lastMs_ = -1.0;
  double owedFrames_ = 0.0;
};

}  // namespace engine
