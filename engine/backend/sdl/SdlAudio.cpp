/*
 * Opens one SDL playback device whose callback, on SDL's audio thread, pulls samples from the
 * stored render function until Stop. Start first ends whatever ran before, then tries the real
 * driver and after it the dummy one.
 */
#include "engine/backend/sdl/SdlAudio.hpp"

#include <SDL.h>

#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

constexpr int kSampleRate = 48000;

SDL_AudioDeviceID Open(void* user, SDL_AudioCallback callback, SDL_AudioSpec& have) {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;  // about 10 ms
  want.callback = callback;
  want.userdata = user;
  // Allowing no changes makes SDL convert for the device, so the callback gets stereo float at
  // 48000 Hz.
  return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

}  // namespace

SdlAudio::~SdlAudio() { Stop(); }

int SdlAudio::Start(AudioRenderFn render) {
  Stop();
  render_ = std::make_unique<AudioRenderFn>(std::move(render));
  SDL_AudioSpec have{};
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device_ = Open(render_.get(), &Callback, have);
  if (device_ == 0) {
    Log::Info("audio: no sound device (", SDL_GetError(), "), continuing silently");
    SDL_AudioQuit();
    if (SDL_AudioInit("dummy") == 0) device_ = Open(render_.get(), &Callback, have);
  }
  if (device_ == 0) {
    render_.reset();
    return 0;
  }
  SDL_PauseAudioDevice(device_, 0);
  return have.freq;
}

void SdlAudio::Stop() {
  // The device closes before render_ is freed, since the callback holds a raw pointer to it.
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a callback in progress
    device_ = 0;
  }
  render_.reset();
}

void SdlAudio::Callback(void* user, unsigned char* stream, int bytes) {
  auto* render = static_cast<AudioRenderFn*>(user);
  // A frame is two 4-byte floats: 4096 bytes make 512 frames.
  const int frames = bytes / static_cast<int>(2 * sizeof(float));
  if (render != nullptr && *render) {
    (*render)(reinterpret_cast<float*>(stream), frames);
  } else {
    std::memset(stream, 0, static_cast<std::size_t>(bytes));
  }
}

}  // namespace engine
