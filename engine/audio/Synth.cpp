/*
 * Records tones and rescales as an ordered list of steps and turns that list into samples on
 * demand. Render replays the steps into a zeroed buffer: each tone is an oscillator run through a
 * low-pass and an envelope and added to what is there, while a normalize step rescales everything
 * mixed so far. Samples caches the result until the score changes, whereas ToClip gives the clip
 * its own copy of the score. The ready-made sounds at the end are scores built through the same
 * calls.
 */
#include "engine/audio/Synth.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Level while the note is held, t seconds after its start. With attack 0.002, decay 0.08 and
// sustain 0.2, t = 0.042 is halfway through the decay: 1 - 0.8 * 0.5 = 0.6.
float HeldLevel(const Envelope& e, float t) {
  if (t < e.attack) return e.attack > 0.0f ? t / e.attack : 1.0f;
  t -= e.attack;
  if (t < e.decay) return 1.0f - (1.0f - e.sustain) * (t / e.decay);
  return e.sustain;
}

// The release falls from the level reached when the hold ended, which need not be sustain. A note
// shorter than attack plus decay would otherwise jump in level and click.
float EnvelopeAt(const Envelope& e, float duration, float t) {
  if (t <= duration) return HeldLevel(e, t);
  const float from = HeldLevel(e, duration);
  const float r = t - duration;
  return (e.release > 0.0f && r < e.release) ? from * (1.0f - r / e.release) : 0.0f;
}

// A zero state would stay zero for good, which is why AddTone replaces seed 0 with 1.
std::uint32_t XorShift(std::uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// Adds one tone into an interleaved buffer of `channels` channels at `sampleRate`.
void AddTone(std::vector<float>& samples, int channels, int sampleRate, bool wrap,
             const Tone& tone) {
  const std::int64_t frames = static_cast<std::int64_t>(samples.size()) / channels;
  // Also keeps the modulo in the wrap branch from dividing by zero.
  if (frames == 0) return;
  const float total = std::max(tone.duration, 0.0f) + std::max(tone.envelope.release, 0.0f);
  const auto count = static_cast<std::int64_t>(std::ceil(total * sampleRate));
  const std::int64_t first = std::llround(static_cast<double>(tone.start) * sampleRate);
  const double f0 = tone.frequency;
  const double f1 = tone.frequencyEnd > 0.0f ? tone.frequencyEnd : tone.frequency;
  // An exponential glide moves evenly in pitch: from 700 to 1700 Hz it passes about 1091 Hz
  // halfway, where a linear one would pass 1200. The ratio needs both ends positive, so other
  // cases fall back to linear.
  const bool expGlide = f0 > 0.0 && f1 > 0.0 && f0 != f1;
  // Share of the distance to the input that the filter covers per sample. 900 Hz at 48000 gives
  // about 0.11; 1 passes the input through unchanged.
  const float lowpass =
      tone.lowpassHz > 0.0f
          ? static_cast<float>(1.0 - std::exp(-kTwoPi * tone.lowpassHz / sampleRate))
          : 1.0f;
  const float pan = std::clamp(tone.pan, -1.0f, 1.0f);
  // Maps -1..1 to 0..pi/2, so the squares of the two gains add up to 1. In the centre both are
  // about 0.707.
  const auto angle = static_cast<float>((pan + 1.0f) * kTwoPi / 8.0);  // equal power
  const float leftGain = channels == 2 ? std::cos(angle) : 1.0f;
  const float rightGain = std::sin(angle);

  std::uint32_t noise = tone.seed != 0 ? tone.seed : 1;
  double phase = 0.0;
  float filtered = 0.0f;
  for (std::int64_t k = 0; k < count; ++k) {
    std::int64_t at = first + k;
    // Frames before the buffer are skipped even with wrap on. k still counts them, so envelope and
    // glide stay in time.
    if (at < 0) continue;
    if (at >= frames) {
      if (!wrap) break;
      // The modulo, unlike a single subtraction, also handles a tone that laps a short buffer
      // several times.
      at %= frames;
    }
    const float t = static_cast<float>(k) / static_cast<float>(sampleRate);
    const double u = count > 1 ? static_cast<double>(k) / static_cast<double>(count - 1) : 0.0;
    const double freq = expGlide ? f0 * std::pow(f1 / f0, u) : f0 + (f1 - f0) * u;

    float x;
    switch (tone.wave) {
      case Waveform::Sine:
        x = static_cast<float>(std::sin(kTwoPi * phase));
        break;
      case Waveform::Square:
        x = phase < tone.duty ? 1.0f : -1.0f;
        break;
      case Waveform::Triangle:
        x = static_cast<float>(4.0 * std::fabs(phase - 0.5) - 1.0);
        break;
      case Waveform::Saw:
        x = static_cast<float>(2.0 * phase - 1.0);
        break;
      case Waveform::Noise:
      default:
        // Dividing by 2^31 maps the 32-bit range onto 0..2, then shifts it to -1..1.
        x = static_cast<float>(XorShift(noise)) / 2147483648.0f - 1.0f;
        break;
    }
    // Summing the phase step by step keeps the wave continuous while the frequency glides.
    // Dropping the whole part keeps it in 0..1, the range the shapes above expect.
    phase += freq / sampleRate;
    phase -= std::floor(phase);
    filtered += lowpass * (x - filtered);

    const float v = filtered * tone.volume * EnvelopeAt(tone.envelope, tone.duration, t);
    if (channels == 1) {
      samples[static_cast<std::size_t>(at)] += v;
    } else {
      samples[static_cast<std::size_t>(2 * at)] += v * leftGain;
      samples[static_cast<std::size_t>(2 * at + 1)] += v * rightGain;
    }
  }
}

// Scales so that the loudest sample is `peak`; silence stays silent.
void NormalizeBuffer(std::vector<float>& samples, float peak) {
  float loudest = 0.0f;
  for (float s : samples) loudest = std::max(loudest, std::fabs(s));
  // Avoids dividing by zero on a silent buffer.
  if (loudest <= 0.0f) return;
  const float k = peak / loudest;
  for (float& s : samples) s *= k;
}

}  // namespace

// Falls back to mono for a channel count other than 2 and to 48000 for a rate that is not
// positive. The rate must be settled before the frame count: 0.25 s at 48000 makes 12000 frames.
Synth::Synth(float seconds, int channels, int sampleRate) {
  score_.channels = channels == 2 ? 2 : 1;
  score_.sampleRate = sampleRate > 0 ? sampleRate : 48000;
  score_.frames =
      static_cast<std::size_t>(std::lround(std::max(seconds, 0.0f) * score_.sampleRate));
}

Synth& Synth::Add(const Tone& tone) {
  // The wrap setting is stored with the step, so a later SetWrap affects just the tones added
  // after it.
  score_.steps.push_back({.tone = tone, .wrap = wrap_, .normalize = false, .peak = 0.0f});
  stale_ = true;
  return *this;
}

Synth& Synth::Normalize(float peak) {
  // Acts on the steps before it; tones added afterwards are mixed in unscaled.
  score_.steps.push_back({.tone = {}, .wrap = false, .normalize = true, .peak = peak});
  stale_ = true;
  return *this;
}

const std::vector<float>& Synth::Samples() const {
  if (stale_) {
    samples_ = Render(score_);
    stale_ = false;
  }
  return samples_;
}

std::shared_ptr<const AudioClip> Synth::ToClip(std::string name) const {
  // The lambda owns a copy of the score, so the clip can outlive this Synth. The length is passed
  // up front, before a sample is computed.
  return AudioClip::CreateOnDemand(std::move(name), score_.channels, score_.sampleRate,
                                   static_cast<int>(score_.frames),
                                   [score = score_] { return Render(score); });
}

std::vector<float> Synth::Render(const Score& score) {
  std::vector<float> samples(score.frames * static_cast<std::size_t>(score.channels), 0.0f);
  for (const Step& step : score.steps) {
    if (step.normalize) {
      NormalizeBuffer(samples, step.peak);
    } else {
      AddTone(samples, score.channels, score.sampleRate, step.wrap, step.tone);
    }
  }
  return samples;
}

float Synth::NoteHz(int midiNote) {
  // Twelve semitones double the frequency: note 93 is 24 above 69, so 440 * 4 = 1760 Hz.
  return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

// --- Ready-made sounds -------------------------------------------------------------------
// Tuned by ear: short attacks keep them crisp on phone speakers, and each one
// leaves headroom below full scale so that a burst of them stays clean.

std::shared_ptr<const AudioClip> Synth::Impact() {
  Synth s(0.25f);
  // The crack of the contact: a low-passed noise burst.
  s.Add({.wave = Waveform::Noise,
         .duration = 0.02f,
         .volume = 0.9f,
         .lowpassHz = 2600.0f,
         .envelope = {0.001f, 0.04f, 0.0f, 0.03f},
         .seed = 7});
  // The body of the rock: a short falling thump.
  s.Add({.duration = 0.06f,
         .frequency = 190.0f,
         .frequencyEnd = 70.0f,
         .volume = 0.8f,
         .envelope = {0.002f, 0.08f, 0.2f, 0.06f}});
  // A faint ring of the iron head.
  s.Add({.wave = Waveform::Triangle,
         .duration = 0.01f,
         .frequency = 1320.0f,
         .volume = 0.12f,
         .envelope = {0.001f, 0.02f, 0.3f, 0.12f}});
  return s.Normalize(0.85f).ToClip("impact");
}

std::shared_ptr<const AudioClip> Synth::Zap() {
  Synth s(0.4f);
  s.Add({.wave = Waveform::Square,
         .duration = 0.22f,
         .frequency = 1500.0f,
         .frequencyEnd = 160.0f,
         .volume = 0.6f,
         .duty = 0.3f,
         .lowpassHz = 5000.0f,
         .envelope = {0.002f, 0.2f, 0.3f, 0.1f}});
  // A quieter saw about an octave above thickens the sweep.
  s.Add({.wave = Waveform::Saw,
         .duration = 0.18f,
         .frequency = 3000.0f,
         .frequencyEnd = 330.0f,
         .volume = 0.2f,
         .lowpassHz = 7000.0f,
         .envelope = {0.002f, 0.15f, 0.1f, 0.08f}});
  return s.Normalize(0.75f).ToClip("zap");
}

std::shared_ptr<const AudioClip> Synth::Pop() {
  Synth s(0.22f);
  s.Add({.duration = 0.04f,
         .frequency = 700.0f,
         .frequencyEnd = 1700.0f,
         .volume = 0.7f,
         .envelope = {0.002f, 0.04f, 0.0f, 0.03f}});
  // A bell-like sparkle right after the pop.
  s.Add({.wave = Waveform::Triangle,
         .start = 0.035f,
         .duration = 0.02f,
         .frequency = NoteHz(93),
         .volume = 0.35f,
         .envelope = {0.002f, 0.03f, 0.4f, 0.12f}});
  return s.Normalize(0.75f).ToClip("pop");
}

std::shared_ptr<const AudioClip> Synth::Jingle() {
  Synth s(1.0f);
  const int notes[] = {72, 76, 79, 84};  // C major, rising to the octave
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    const float start = 0.09f * static_cast<float>(i);
    // The final note starts at 0.27 s, holds 0.2 s and releases for 0.45 s, ending at 0.92 s,
    // inside the one-second buffer.
    const Envelope env{0.004f, 0.08f, 0.5f, last ? 0.45f : 0.1f};
    const float hold = last ? 0.2f : 0.07f;
    s.Add({.wave = Waveform::Triangle,
           .start = start,
           .duration = hold,
           .frequency = NoteHz(notes[i]),
           .volume = 0.5f,
           .envelope = env});
    s.Add({.start = start,
           .duration = hold,
           .frequency = NoteHz(notes[i] + 12),
           .volume = 0.2f,
           .envelope = env});
  }
  return s.Normalize(0.8f).ToClip("jingle");
}

std::shared_ptr<const AudioClip> Synth::CalmLoop(int bars) {
  bars = std::max(bars, 1);
  constexpr float kBeat = 60.0f / 80.0f;
  constexpr float kBar = 4.0f * kBeat;
  // I - vi - IV - V in C, low and wide.
  const int chords[4][3] = {{48, 55, 64}, {45, 52, 60}, {41, 48, 57}, {43, 50, 59}};
  // A slow pentatonic line, one note per beat; 0 rests.
  const int melody[16] = {76, 0, 79, 0, 72, 0, 76, 74, 77, 0, 72, 0, 74, 0, 79, 0};
  Synth s(kBar * static_cast<float>(bars));
  // Tails of the last bar ring on into the first: the loop has no seam.
  s.SetWrap(true);
  for (int bar = 0; bar < bars; ++bar) {
    const float at = kBar * static_cast<float>(bar);
    for (int note : chords[bar % 4]) {
      // Each chord holds 2.4 s of the 3 s bar and releases for 1.2 s, so its last 0.6 s overlaps
      // the next chord's 0.6 s attack and the two crossfade.
      s.Add({.wave = Waveform::Triangle,
             .start = at,
             .duration = kBar - 0.6f,
             .frequency = NoteHz(note),
             .volume = 0.12f,
             .lowpassHz = 900.0f,
             .envelope = {0.6f, 0.4f, 0.8f, 1.2f}});
    }
    for (int beat = 0; beat < 4; ++beat) {
      // Four beats per bar over a four-bar cycle: bar 5, beat 2 reads entry 1 * 4 + 2 = 6.
      const int note = melody[(bar % 4) * 4 + beat];
      if (note == 0) continue;
      s.Add({.start = at + kBeat * static_cast<float>(beat),
             .duration = 0.05f,
             .frequency = NoteHz(note),
             .volume = 0.1f,
             .envelope = {0.01f, 0.3f, 0.3f, 1.0f}});
    }
  }
  return s.Normalize(0.5f).ToClip("calm_loop");
}

}  // namespace engine
