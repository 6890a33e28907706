/*
 * Mixes playing clips into a stereo float buffer, or moves them on without mixing. Setters on the
 * game thread only store values under mutex_; Render and Advance take the same lock and run Pass,
 * which folds the group gains, works out each active voice's target gain and hands the voice to
 * MixVoice or AdvanceSilently. A voice slot goes from Free to Playing, perhaps through Releasing,
 * to Finished, and becomes Free again only in CollectLocked. That step also changes the slot's
 * generation, so ids of the old voice stop matching.
 */
#include "engine/audio/AudioMixer.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// NaN is tested first because std::clamp would hand it straight back, and it would then spread
// through the gains of the whole subtree.
float ClampDb(float db) {
  if (std::isnan(db)) return AudioMixer::kSilenceDb;
  return std::clamp(db, AudioMixer::kSilenceDb, AudioMixer::kMaxDb);
}

// Transparent up to the knee, then the curve u / (1 + u), which meets it with
// slope 1 and approaches full scale without reaching past it. A division rather
// than tanh: a loud mix sends most samples through here.
void SoftLimit(float* out, int count) {
  constexpr float knee = AudioMixer::kLimiterKnee;
  constexpr float room = 1.0f - knee;
  for (int i = 0; i < count; ++i) {
    const float x = out[i];
    const float ax = std::fabs(x);
    if (ax <= knee) continue;
    // NaN fails the knee comparison above, so it arrives here and samples below the knee skip this
    // test.
    if (std::isnan(x)) {
      out[i] = 0.0f;
      continue;
    }
    // A sample of 1.0 gives u = 1 and comes out as 0.9 + 0.1 * 0.5 = 0.95; 1.2 gives u = 3 and
    // about 0.975.
    const float u = (ax - knee) / room;
    const float y = std::min(knee + room * (u / (1.0f + u)), 1.0f);
    out[i] = x < 0.0f ? -y : y;
  }
}

}  // namespace

float AudioMixer::DbToLinear(float db) {
  // Written as a negated test so that NaN gives 0 too. Above it, 0 dB gives 1, -20 dB gives 0.1
  // and +20 dB gives 10.
  if (!(db > kSilenceDb)) return 0.0f;
  return std::pow(10.0f, std::min(db, kMaxDb) / 20.0f);
}

float AudioMixer::LinearToDb(float linear) {
  // Keeps zero, negative and NaN input away from log10. A tiny positive level such as 0.00001
  // would be -100 dB and is clamped to -80.
  if (!(linear > 0.0f)) return kSilenceDb;
  return ClampDb(20.0f * std::log10(linear));
}

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate) {
  // Master takes index 0, which GroupIndexOf relies on as its fallback. Plain new is used since
  // the group constructor is private and std::make_unique cannot reach it.
  groups_.push_back(
      std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, "Master", nullptr, 0)));
  // Stays the same length as groups_ (AddGroup extends both), so ComputeGroupGains can write by
  // index without allocating.
  groupGains_.assign(1, 1.0f);
  voices_.reserve(64);
  freeSlots_.reserve(64);
}

int AudioMixer::SampleRate() const {
  std::lock_guard lock(mutex_);
  return sampleRate_;
}

void AudioMixer::SetSampleRate(int sampleRate) {
  if (sampleRate <= 0) return;
  std::lock_guard lock(mutex_);
  sampleRate_ = sampleRate;
}

// --- Groups ------------------------------------------------------------------------

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
  std::lock_guard lock(mutex_);
  for (const auto& g : groups_) {
    if (g->name_ == name) return *g;
  }
  // A parent from another mixer is replaced by Master, because its index would refer to a
  // different groups_ vector.
  AudioMixerGroup* up =
      (parent != nullptr && parent->mixer_ == this) ? parent : groups_.front().get();
  const int index = static_cast<int>(groups_.size());
  // A parent always comes before its children, which lets Render fold the gains in one pass.
  groups_.push_back(
      std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(*this, std::move(name), up, index)));
  groupGains_.push_back(1.0f);
  return *groups_.back();
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
  std::lock_guard lock(mutex_);
  for (const auto& g : groups_) {
    if (g->name_ == name) return g.get();
  }
  return nullptr;
}

void AudioMixer::SetGroupVolume(AudioMixerGroup& group, float db) {
  if (group.mixer_ != this) return;
  std::lock_guard lock(mutex_);
  group.volumeDb_ = ClampDb(db);
}

float AudioMixer::GroupVolume(const AudioMixerGroup& group) const {
  std::lock_guard lock(mutex_);
  return group.volumeDb_;
}

int AudioMixer::GroupIndexOf(const AudioMixerGroup* group) const {
  return (group != nullptr && group->mixer_ == this) ? group->index_ : 0;
}

// --- Exposed parameters ----------------------------------------------------------------

void AudioMixer::ExposeVolume(std::string name, AudioMixerGroup& group) {
  if (group.mixer_ != this) return;
  std::lock_guard lock(mutex_);
  for (Exposed& e : exposed_) {
    // Rebinding in place keeps names unique, so the first match in SetFloat and GetFloat is the
    // only one.
    if (e.name == name) {
      e.group = group.index_;
      return;
    }
  }
  exposed_.push_back({std::move(name), group.index_});
}

bool AudioMixer::SetFloat(std::string_view name, float db) {
  std::lock_guard lock(mutex_);
  for (const Exposed& e : exposed_) {
    if (e.name == name) {
      groups_[static_cast<std::size_t>(e.group)]->volumeDb_ = ClampDb(db);
      return true;
    }
  }
  return false;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) const {
  std::lock_guard lock(mutex_);
  for (const Exposed& e : exposed_) {
    if (e.name == name) {
      db = groups_[static_cast<std::size_t>(e.group)]->volumeDb_;
      return true;
    }
  }
  return false;
}

// --- Voices ------------------------------------------------------------------------------

AudioMixer::Voice* AudioMixer::Find(AudioVoiceId id) {
  // Callers hold mutex_ and must drop the pointer with it, since StartVoice may grow voices_ and
  // move its elements. A finished voice still matches its id until it is collected, so callers
  // that care also check the state.
  if (!id || id.slot >= voices_.size()) return nullptr;
  Voice& v = voices_[id.slot];
  return v.generation == id.generation ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(AudioVoiceId id) const {
  return const_cast<AudioMixer*>(this)->Find(id);
}

void AudioMixer::SetPrepareClips(bool on) {
  std::lock_guard lock(mutex_);
  prepareClips_ = on;
}

AudioVoiceId AudioMixer::StartVoice(const AudioVoiceParams& params) {
  // Refusing empty clips keeps the length above zero, which MixVoice and AdvanceSilently need for
  // their fmod and for the index of the last frame.
  if (!params.clip || params.clip->Frames() == 0) return {};
  bool prepare;
  {
    std::lock_guard lock(mutex_);
    prepare = prepareClips_;
  }
  // Outside the lock: making a long clip must not hold up the audio thread.
  if (prepare) params.clip->Data();
  std::lock_guard lock(mutex_);
  // Finished slots are reclaimed only once the free list is empty, and voices_ grows only if that
  // yields nothing.
  if (freeSlots_.empty()) CollectLocked();
  std::uint32_t slot;
  if (!freeSlots_.empty()) {
    slot = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(voices_.size());
    voices_.emplace_back();
  }
  Voice& v = voices_[slot];
  v.clip = params.clip;
  v.position = 0.0;
  v.volume = std::max(params.volume, 0.0f);
  v.pitch = std::max(params.pitch, 0.0f);
  v.loop = params.loop;
  v.group = GroupIndexOf(params.group);
  v.gain = 0.0f;
  v.targetGain = 0.0f;
  v.gainStep = 0.0f;
  v.rampLeft = 0;
  // Makes the first Pass jump to the target gain, which is worked out there from the group gains;
  // the zero gain set above is never faded up from.
  v.fresh = true;
  v.state = VoiceState::Playing;
  return {slot, v.generation};
}

void AudioMixer::StopVoice(AudioVoiceId id) {
  std::lock_guard lock(mutex_);
  // Only marks the voice; Pass does the fade. A second stop finds it no longer Playing and does
  // not restart the fade, and a voice stopped before its first pass ends without a sound.
  if (Voice* v = Find(id); v != nullptr && v->state == VoiceState::Playing) {
    v->state = VoiceState::Releasing;
  }
}

void AudioMixer::StopAll() {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.state == VoiceState::Playing) v.state = VoiceState::Releasing;
  }
}

void AudioMixer::SetVoiceVolume(AudioVoiceId id, float volume) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->volume = std::max(volume, 0.0f);
}

void AudioMixer::SetVoicePitch(AudioVoiceId id, float pitch) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->pitch = std::max(pitch, 0.0f);
}

void AudioMixer::SetVoiceLoop(AudioVoiceId id, bool loop) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->loop = loop;
}

void AudioMixer::SetVoiceGroup(AudioVoiceId id, AudioMixerGroup* group) {
  std::lock_guard lock(mutex_);
  if (Voice* v = Find(id)) v->group = GroupIndexOf(group);
}

bool AudioMixer::IsVoicePlaying(AudioVoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  return v != nullptr && v->state == VoiceState::Playing;
}

float AudioMixer::VoiceTime(AudioVoiceId id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = Find(id);
  if (v == nullptr || v->state != VoiceState::Playing) return 0.0f;
  // Position counts clip frames, so the clip's own rate applies whatever the pitch or mixer rate:
  // frame 22050 of a 44100 Hz clip is 0.5 seconds.
  return static_cast<float>(v->position / v->clip->Frequency());
}

int AudioMixer::PlayingVoiceCount() const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const Voice& v : voices_) n += v.state == VoiceState::Playing ? 1 : 0;
  return n;
}

void AudioMixer::Collect() {
  std::lock_guard lock(mutex_);
  CollectLocked();
}

void AudioMixer::CollectLocked() {
  for (std::uint32_t slot = 0; slot < voices_.size(); ++slot) {
    Voice& v = voices_[slot];
    // A Releasing voice is still being faded by Pass, so it keeps its slot and clip until it has
    // finished.
    if (v.state != VoiceState::Finished) continue;
    v.clip.reset();
    v.state = VoiceState::Free;
    if (++v.generation == 0) v.generation = 1;  // 0 means "no voice"
    freeSlots_.push_back(slot);
  }
}

// --- Rendering ----------------------------------------------------------------------------

void AudioMixer::ComputeGroupGains() {
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    const AudioMixerGroup& g = *groups_[i];
    // The parent's entry was already refreshed earlier in this loop. Master at -20 dB with a child
    // at -20 dB gives the child 0.1 * 0.1 = 0.01.
    const float up =
        g.parent_ != nullptr ? groupGains_[static_cast<std::size_t>(g.parent_->index_)] : 1.0f;
    groupGains_[i] = up * DbToLinear(g.volumeDb_);
  }
}

void AudioMixer::AdvanceSilently(Voice& voice, int frames, double rate) {
  const auto length = static_cast<double>(voice.clip->Frames());
  voice.position += rate * frames;
  if (voice.position < length) return;
  if (voice.loop) {
    // Folds away any number of laps at once: in a 100-frame clip, position 346 becomes 46.
    voice.position = std::fmod(voice.position, length);
  } else {
    voice.state = VoiceState::Finished;
  }
}

namespace {

// Adds one interpolated frame at `pos` into the stereo frame `o`.
template <int Channels>
inline void MixFrame(const float* data, std::int64_t last, bool loop, double pos, float gain,
                     float* o) {
  // Rounding can carry a run's last position up to the clip's end, so the index is held to the
  // last frame. Position 2.25 blends three quarters of frame 2 with a quarter of frame 3.
  const std::int64_t i = std::min(static_cast<std::int64_t>(pos), last);
  const auto frac = static_cast<float>(pos - static_cast<double>(i));
  // The last frame blends towards the first when looping, which keeps the seam smooth; otherwise
  // it blends with itself and nothing past the data is read.
  const std::int64_t j = i < last ? i + 1 : (loop ? 0 : i);
  const float* a = data + i * Channels;
  const float* b = data + j * Channels;
  const float left = a[0] + (b[0] - a[0]) * frac;
  if constexpr (Channels == 1) {
    o[0] += left * gain;
    o[1] += left * gain;
  } else {
    o[0] += left * gain;
    o[1] += (a[1] + (b[1] - a[1]) * frac) * gain;
  }
}

}  // namespace

// Works in runs that end at the clip's end or the end of a gain ramp, so the
// inner loops carry no end or ramp tests; a clip at the mixer rate and on a
// whole frame (the common case) is a plain scaled add.
template <int Channels, bool Write>
bool AudioMixer::MixVoice(Voice& voice, float* out, int frames, double rate) {
  // Advancing must not make an on-demand clip's samples: it reads none.
  const float* data = Write ? voice.clip->Data().data() : nullptr;
  const std::int64_t length = voice.clip->Frames();
  const std::int64_t last = length - 1;
  const auto end = static_cast<double>(length);
  double pos = voice.position;
  float gain = voice.gain;
  bool alive = true;
  int f = 0;
  while (f < frames) {
    // A looping voice may leave the previous call at or past the end, so the fold happens here,
    // before any sample is read.
    if (pos >= end) {
      if (!voice.loop) {
        alive = false;
        break;
      }
      pos = std::fmod(pos, end);
    }
    int n = frames - f;
    const double untilEnd = (end - pos) / rate;
    // Rounded up because a frame that starts before the end still counts: with 3 clip frames left
    // at rate 2, that is 2 output frames. The minimum of 1 guarantees that the loop moves on.
    if (untilEnd < n) n = std::max(1, static_cast<int>(std::ceil(untilEnd)));
    float* o = nullptr;
    if constexpr (Write) o = out + 2 * static_cast<std::ptrdiff_t>(f);

    if (voice.rampLeft > 0) {
      const int m = std::min(n, voice.rampLeft);
      for (int k = 0; k < m; ++k) {
        // The last step takes the target itself, not the running sum, so rounding cannot leave a
        // residue. Pass compares the gain with exactly 0 to detect silence.
        gain = voice.rampLeft - k == 1 ? voice.targetGain : gain + voice.gainStep;
        if constexpr (Write) MixFrame<Channels>(data, last, voice.loop, pos, gain, o + 2 * k);
        pos += rate;
      }
      // The rest of a ramp carries over to the next call: with 100-frame buffers, 256 goes to 156,
      // 56 and then 0.
      voice.rampLeft -= m;
      f += m;
      if (voice.rampLeft == 0 && voice.state == VoiceState::Releasing) {
        alive = false;
        break;
      }
      // Goes round again because pos has moved and may have reached the end, so the run length
      // must be worked out afresh.
      continue;
    }

    if constexpr (!Write) {
      // Where both mixing branches below end up: at rate 1, n * rate is n exactly.
      pos += n * rate;
    } else if (rate == 1.0 && pos == std::floor(pos)) {
      // At rate 1 a whole position stays whole for the entire run, and n stops at the clip's end,
      // so samples are read directly without a neighbour.
      const float* src = data + static_cast<std::int64_t>(pos) * Channels;
      for (int k = 0; k < n; ++k) {
        if constexpr (Channels == 1) {
          const float v = src[k] * gain;
          o[2 * k] += v;
          o[2 * k + 1] += v;
        } else {
          o[2 * k] += src[2 * k] * gain;
          o[2 * k + 1] += src[2 * k + 1] * gain;
        }
      }
      pos += n;
    } else {
      // Positions from the run's start, not summed up frame by frame: no carried
      // dependency between frames, and no drift.
      for (int k = 0; k < n; ++k) {
        MixFrame<Channels>(data, last, voice.loop, pos + k * rate, gain, o + 2 * k);
      }
      pos += n * rate;
    }
    f += n;
  }
  voice.position = pos;
  voice.gain = gain;
  // Ending here rather than on the next call lets a clip that fits the buffer
  // exactly count as finished right away.
  return alive && (voice.loop || pos < end);
}

void AudioMixer::Render(float* out, int frames) {
  if (out == nullptr || frames <= 0) return;
  std::fill(out, out + 2 * static_cast<std::ptrdiff_t>(frames), 0.0f);
  std::lock_guard lock(mutex_);
  Pass<true>(out, frames);
  // Limits the sum, not single voices, as voices that are quiet alone can pass the knee together.
  SoftLimit(out, 2 * frames);
}

void AudioMixer::Advance(int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  Pass<false>(nullptr, frames);
}

template <bool Write>
void AudioMixer::Pass(float* out, int frames) {
  ComputeGroupGains();
  for (Voice& v : voices_) {
    if (v.state != VoiceState::Playing && v.state != VoiceState::Releasing) continue;
    // A stop is just a target of 0, so it shares the ramp used for volume changes.
    const float target = v.state == VoiceState::Releasing
                             ? 0.0f
                             : v.volume * groupGains_[static_cast<std::size_t>(v.group)];
    if (v.fresh) {
      v.fresh = false;
      v.gain = target;
      v.targetGain = target;
      v.rampLeft = 0;
    } else if (target != v.targetGain) {
      // The test above compares with the last target, not the current gain; otherwise each pass
      // would restart a ramp still under way. The step starts from the current gain, so a change
      // in mid-fade does not jump.
      v.targetGain = target;
      v.rampLeft = kFadeFrames;
      v.gainStep = (target - v.gain) / static_cast<float>(kFadeFrames);
    }
    const bool silent = v.rampLeft == 0 && v.gain == 0.0f;
    if (silent && v.state == VoiceState::Releasing) {
      v.state = VoiceState::Finished;
      continue;
    }
    // Clip frames per output frame: a 44100 Hz clip at pitch 1 in a 48000 Hz mixer moves 0.91875
    // frames each time.
    const double rate = static_cast<double>(v.pitch) * v.clip->Frequency() / sampleRate_;
    // Also keeps a zero rate out of the division in MixVoice. A releasing voice ends at once here,
    // since its ramp would never advance.
    if (rate <= 0.0) {
      // Held in place, and silent: a held sample would only add an offset.
      if (v.state == VoiceState::Releasing) v.state = VoiceState::Finished;
      continue;
    }
    // A muted voice keeps its place in time without touching Data(), so it comes back where it
    // would have been.
    if (silent) {
      AdvanceSilently(v, frames, rate);
      continue;
    }
    bool alive;
    if constexpr (Write) {
      alive = v.clip->Channels() == 1 ? MixVoice<1, true>(v, out, frames, rate)
                                      : MixVoice<2, true>(v, out, frames, rate);
    } else {
      // One instantiation serves stereo clips too, because positions count frames and no samples
      // are read.
      alive = MixVoice<1, false>(v, out, frames, rate);
    }
    if (!alive) v.state = VoiceState::Finished;
  }
}

}  // namespace engine
