#pragma once
// The software mixer: a tree of groups (Master at the root, e.g. BGM and SE
// below it), each with a volume in dB; named exposed parameters bound to group
// volumes ("Volume_BGM" -> the BGM group); and the voices that play clips into
// the groups. Render() sums every voice into an interleaved stereo float buffer.
//
// Levels: -80 dB is silence, 0 dB unity; volumes are clamped to [-80, +20] dB.
// A voice's gain is its volume times the linear gains of its group and of every
// group above it. Gain changes and stops ramp over kFadeFrames so that muting
// music or stopping a loop never clicks; a new voice starts at full gain.
// The summed signal passes a soft limiter: untouched up to kLimiterKnee, then
// bent smoothly towards 1, so the output never leaves [-1, 1].
//
// Threads: Render() is meant for the platform's audio thread; everything else
// for the game thread. One mutex guards the mixer. The game thread holds it only
// to copy a few values in or out; Render() holds it while it mixes one buffer,
// which for a 10 ms buffer of 16 voices is a few microseconds. Render() never
// allocates and never frees: a finished voice keeps its clip reference until the
// game thread calls Collect() (or starts a voice), so the last release of a clip
// never runs on the audio thread.
//
// Nobody listening: Advance() moves every voice on exactly as Render() would
// (positions, fades, ends, loops), without computing a sample. A headless run
// that keeps sound on the frame clock uses it; it also leaves on-demand clips
// unmade, where StartVoice otherwise makes them on the game thread so that the
// audio thread never has to.
//
// Lifetime: groups are never removed, so a group pointer stays valid as long as
// its mixer. A backend that pulls audio keeps the mixer alive through
// AudioSystem::SharedMixer() and should close its device before the mixer goes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

class AudioMixer;

// One group of a mixer. Its volume is set through the mixer (which owns the lock).
class AudioMixerGroup {
 public:
  AudioMixerGroup(const AudioMixerGroup&) = delete;
  AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

  const std::string& Name() const { return name_; }
  // Null for Master.
  AudioMixerGroup* Parent() const { return parent_; }
  AudioMixer& Mixer() const { return *mixer_; }

 private:
  friend class AudioMixer;
  AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent, int index)
      : mixer_(&mixer), name_(std::move(name)), parent_(parent), index_(index) {}

  AudioMixer* mixer_;
  std::string name_;
  AudioMixerGroup* parent_;
  int index_;
  float volumeDb_ = 0.0f;
};

// Names one playing clip. Slots are reused; the generation tells an old id from
// the voice that took its slot later, so a stale id is simply inert.
struct AudioVoiceId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no voice
  explicit operator bool() const { return generation != 0; }
  bool operator==(const AudioVoiceId&) const = default;
};

struct AudioVoiceParams {
  std::shared_ptr<const AudioClip> clip{};
  float volume = 1.0f;  // linear, >= 0
  float pitch = 1.0f;   // playback rate factor; 0 holds the voice silent in place
  bool loop = false;
  AudioMixerGroup* group = nullptr;  // null: Master
};

class AudioMixer {
 public:
  static constexpr int kDefaultSampleRate = 48000;
  static constexpr float kSilenceDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;
  static constexpr int kFadeFrames = 256;  // ~5 ms at 48 kHz
  static constexpr float kLimiterKnee = 0.9f;

  // -80 dB (or less) gives exactly 0.
  static float DbToLinear(float db);
  // 0 gives -80 dB.
  static float LinearToDb(float linear);

  explicit AudioMixer(int sampleRate = kDefaultSampleRate);
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  int SampleRate() const;
  // The rate Render() produces; a backend sets the rate its device opened with.
  void SetSampleRate(int sampleRate);

  // --- Groups --------------------------------------------------------------------
  AudioMixerGroup& Master() { return *groups_.front(); }
  // A new group under `parent` (Master when null). A name already in use returns
  // the existing group unchanged.
  AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
  AudioMixerGroup* FindGroup(std::string_view name) const;
  void SetGroupVolume(AudioMixerGroup& group, float db);
  float GroupVolume(const AudioMixerGroup& group) const;

  // --- Exposed parameters ------------------------------------------------------------
  // Binds `name` to the volume of `group`; re-exposing a name rebinds it.
  void ExposeVolume(std::string name, AudioMixerGroup& group);
  // False (and nothing changes) for a name that is not exposed.
  bool SetFloat(std::string_view name, float db);
  bool GetFloat(std::string_view name, float& db) const;

  // --- Voices (game thread) -------------------------------------------------------------
  // Starts a clip; an empty clip gives no voice (a false id).
  AudioVoiceId StartVoice(const AudioVoiceParams& params);
  // Fades the voice out over kFadeFrames; from now on it no longer counts as playing.
  void StopVoice(AudioVoiceId id);
  void StopAll();
  void SetVoiceVolume(AudioVoiceId id, float volume);
  void SetVoicePitch(AudioVoiceId id, float pitch);
  void SetVoiceLoop(AudioVoiceId id, bool loop);
  void SetVoiceGroup(AudioVoiceId id, AudioMixerGroup* group);
  // True from StartVoice until the clip ends (never for a loop) or it is stopped.
  bool IsVoicePlaying(AudioVoiceId id) const;
  // Seconds into the clip; 0 for a voice that no longer plays.
  float VoiceTime(AudioVoiceId id) const;
  int PlayingVoiceCount() const;
  // Releases the clips of finished voices, here on the calling thread.
  void Collect();

  // On (the default), StartVoice makes an on-demand clip's samples before the
  // voice starts. A mixer that only advances turns it off.
  void SetPrepareClips(bool on);

  // --- Audio thread ---------------------------------------------------------------------
  // Writes `frames` interleaved stereo frames (2 * frames floats) at SampleRate().
  void Render(float* out, int frames);
  // Moves the voices on by `frames` frames as Render would, mixing nothing.
  void Advance(int frames);

 private:
  enum class VoiceState : std::uint8_t { Free, Playing, Releasing, Finished };
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double position = 0.0;  // in clip frames
    float volume = 1.0f;
    float pitch = 1.0f;
    float gain = 0.0f;        // applied now
    float targetGain = 0.0f;  // the gain last aimed for
    float gainStep = 0.0f;
    int rampLeft = 0;
    int group = 0;
    std::uint32_t generation = 1;
    VoiceState state = VoiceState::Free;
    bool loop = false;
    bool fresh = true;  // not rendered yet: start at full gain, no ramp
  };
  struct Exposed {
    std::string name;
    int group;
  };

  Voice* Find(AudioVoiceId id);
  const Voice* Find(AudioVoiceId id) const;
  int GroupIndexOf(const AudioMixerGroup* group) const;
  void CollectLocked();
  void ComputeGroupGains();
  // Render's pass over the voices; Write off is Advance.
  template <bool Write>
  void Pass(float* out, int frames);
  // Mixes one voice into out (or, Write off, only moves it on); false once the voice has ended.
  template <int Channels, bool Write>
  bool MixVoice(Voice& voice, float* out, int frames, double rate);
  static void AdvanceSilently(Voice& voice, int frames, double rate);

  mutable std::mutex mutex_;
  int sampleRate_;
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::vector<float> groupGains_;  // effective linear gain per group, refreshed per Render
  std::vector<Exposed> exposed_;
  std::vector<Voice> voices_;
  std::vector<std::uint32_t> freeSlots_;
  bool prepareClips_ = true;
};

}  // namespace engine
