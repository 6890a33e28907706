#pragma once
// The world's audio: it owns the mixer and knows the enabled sources.
//
// Who pulls the mix: with a sound device, the backend takes SharedMixer() on the
// game thread when it opens the device (and sets the device's sample rate), then
// calls AudioMixer::Render from its audio callback. Headless, nothing is mixed
// unless asked: tests call RenderInto and read the samples. Headless runs that
// want one-shots to end as they would with a device turn on the frame clock,
// which advances the voices by each frame's worth of audio at the end of the
// frame without mixing it (nobody would hear it), and leaves clips made on
// demand unmade.
//
// Every frame at PostLateUpdate the system also releases finished voices.
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.hpp"
#include "engine/core/World.hpp"

namespace engine {

class AudioSource;

class AudioSystem final : public WorldService {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;

  AudioMixer& Mixer() { return *mixer_; }
  // For the audio thread's owner: keeps the mixer alive while a device pulls it.
  std::shared_ptr<AudioMixer> SharedMixer() { return mixer_; }
  int SampleRate() const { return mixer_->SampleRate(); }

  // Mixes the next `frames` frames into `out` (resized to 2 * frames, interleaved stereo).
  void RenderInto(std::vector<float>& out, int frames);

  // Headless only: advance playback with the frame's unscaled time. Leave it off
  // when a device pulls the mixer, or audio would run twice as fast.
  void SetFrameClock(bool on);
  bool FrameClock() const { return frameClock_; }

  // Sources that are enabled now, in the order they were enabled.
  const std::vector<AudioSource*>& Sources() const { return sources_; }
  void StopAll();

 private:
  friend class AudioSource;
  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  void EndOfFrame();

  World* world_;
  std::shared_ptr<AudioMixer> mixer_;
  std::vector<AudioSource*> sources_;
  double clockRemainder_ = 0.0;  // frames owed by the frame clock, below one
  bool frameClock_ = false;
};

}  // namespace engine
