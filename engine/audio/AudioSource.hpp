#pragma once
// Plays clips into a mixer group: one main voice (Play/Stop, optionally
// looping) and any number of overlapping one-shots (PlayOneShot). The source
// only talks to the world's AudioSystem mixer, so the audio thread never sees
// the component itself; disabling or destroying the source stops all its voices
// (with the mixer's short fade-out).
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/core/Component.hpp"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  // Assigning another clip stops the main voice.
  void SetClip(std::shared_ptr<const AudioClip> clip);

  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  // 0..1 (clamped); scales the main voice and every one-shot, live.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  // Playback rate factor, 0..4 (clamped); also resamples one-shots.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  // Plays the clip each time the source is enabled. On by default, as sources
  // set up in a scene builder usually want; turn it off for sources made in code.
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  // Null routes to Master.
  AudioMixerGroup* OutputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group);

  // Restarts the clip from its beginning. A disabled source does not play (warning).
  void Play();
  // Stops the main voice and every one-shot.
  void Stop();
  // Plays `clip` once at Volume() * volumeScale, overlapping whatever plays.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
  // The main voice or any one-shot is still sounding.
  bool IsPlaying() const;
  // Seconds into the main voice's clip; 0 when it is not playing.
  float Time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    AudioVoiceId id;
    float scale;
  };
  AudioMixer& Mixer();
  void PruneOneShots() const;

  std::shared_ptr<const AudioClip> clip_;
  AudioMixerGroup* group_ = nullptr;
  AudioSystem* system_ = nullptr;  // a world service: it outlives every component
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool loop_ = false;
  bool playOnAwake_ = true;
  AudioVoiceId main_;
  mutable std::vector<OneShot> oneShots_;
};

}  // namespace engine
