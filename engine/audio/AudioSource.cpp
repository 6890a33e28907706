/*
 * Starts and steers voices in the world's mixer for one component, holding voice ids and leaving
 * the mixing to the mixer. Setters store their value first and then push it to voices already
 * sounding, so a setting made before playback reaches the next voice started. A null system_ means
 * no mixer has been looked up and so no voice exists, which lets several methods return early.
 * Enabling registers the source and may start its clip; disabling stops its voices and unregisters
 * it.
 */
#include "engine/audio/AudioSource.hpp"

#include <algorithm>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

namespace engine {

// Normally OnDisable has stopped everything by now; this covers a source that
// played during a scene build and was destroyed before it was ever enabled.
AudioSource::~AudioSource() { Stop(); }

// Looks the service up on first use and caches it. Stop tests system_ before calling this, so
// destroying an unused source does not touch the world.
AudioMixer& AudioSource::Mixer() {
  if (system_ == nullptr) system_ = &GetWorld().Service<AudioSystem>();
  return system_->Mixer();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == clip_) return;
  clip_ = std::move(clip);
  // One-shots hold their own clips and play on.
  if (main_) {
    Mixer().StopVoice(main_);
    main_ = {};
  }
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  if (main_) Mixer().SetVoiceLoop(main_, loop);
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (system_ == nullptr) return;
  AudioMixer& mixer = Mixer();
  if (main_) mixer.SetVoiceVolume(main_, volume_);
  // Each one-shot keeps its own scale: volume 0.5 and scale 0.8 give 0.4.
  for (const OneShot& s : oneShots_) mixer.SetVoiceVolume(s.id, volume_ * s.scale);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, 0.0f, 4.0f);
  if (system_ == nullptr) return;
  AudioMixer& mixer = Mixer();
  if (main_) mixer.SetVoicePitch(main_, pitch_);
  for (const OneShot& s : oneShots_) mixer.SetVoicePitch(s.id, pitch_);
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
  group_ = group;
  if (system_ == nullptr) return;
  AudioMixer& mixer = Mixer();
  if (group != nullptr && &group->Mixer() != &mixer) {
    Log::Warning("AudioSource on '", GetSceneObject().Name(), "': group '", group->Name(),
                 "' belongs to another mixer; playing through Master");
  }
  if (main_) mixer.SetVoiceGroup(main_, group);
  for (const OneShot& s : oneShots_) mixer.SetVoiceGroup(s.id, group);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '", GetSceneObject().Name(), "' cannot play while disabled");
    return;
  }
  AudioMixer& mixer = Mixer();
  if (main_) mixer.StopVoice(main_);
  main_ = mixer.StartVoice({clip_, volume_, pitch_, loop_, group_});
}

void AudioSource::Stop() {
  if (system_ == nullptr) return;
  AudioMixer& mixer = Mixer();
  if (main_) mixer.StopVoice(main_);
  main_ = {};
  for (const OneShot& s : oneShots_) mixer.StopVoice(s.id);
  oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!clip) return;
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '", GetSceneObject().Name(), "' cannot play while disabled");
    return;
  }
  // Drops ended voices first, so the list does not grow with each shot played.
  PruneOneShots();
  const float scale = std::max(volumeScale, 0.0f);
  const AudioVoiceId id =
      Mixer().StartVoice({std::move(clip), volume_ * scale, pitch_, false, group_});
  if (id) oneShots_.push_back({id, scale});
}

void AudioSource::PruneOneShots() const {
  if (system_ == nullptr) return;
  const AudioMixer& mixer = system_->Mixer();
  std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer.IsVoicePlaying(s.id); });
}

bool AudioSource::IsPlaying() const {
  if (system_ == nullptr) return false;
  const AudioMixer& mixer = system_->Mixer();
  // main_ keeps its id after the clip runs out, so the mixer has to be asked.
  if (main_ && mixer.IsVoicePlaying(main_)) return true;
  PruneOneShots();
  return !oneShots_.empty();
}

float AudioSource::Time() const {
  return (system_ != nullptr && main_) ? system_->Mixer().VoiceTime(main_) : 0.0f;
}

void AudioSource::OnEnable() {
  // Called for its side effect: it fills system_, which the next line dereferences.
  Mixer();
  system_->Register(*this);
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
  Stop();
  system_->Unregister(*this);
}

}  // namespace engine
