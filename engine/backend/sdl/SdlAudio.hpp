#pragma once
// The sound device: 48 kHz stereo float, its callback pulling the engine's mix.
// Without sound hardware it falls back to SDL's silent dummy driver, so the
// game starts anyway and clips still end on time.
#include <memory>

#include "engine/backend/Backend.hpp"

namespace engine {

class SdlAudio {
 public:
  SdlAudio() = default;
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Opens the device and starts pulling `render`. Returns the sample rate, or 0
  // when no device at all could be opened.
  int Start(AudioRenderFn render);
  void Stop();
  bool Running() const { return device_ != 0; }

 private:
  static void Callback(void* user, unsigned char* stream, int bytes);

  std::unique_ptr<AudioRenderFn> render_;  // stable address for the callback
  unsigned int device_ = 0;
};

}  // namespace engine
