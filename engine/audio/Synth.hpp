#pragma once
// Procedural sound: oscillators (sine, square, triangle, saw, noise) shaped by
// an ADSR envelope, with an optional pitch glide and low-pass, summed into a
// buffer that becomes an AudioClip. Deterministic: noise is seeded per tone.
//
// A Synth is a score: Add and Normalize write down what to do, and the buffer
// is computed when someone reads it. ToClip hands the score to an on-demand
// clip, so a sound that is never heard is never computed, and one that is
// comes out sample for sample as if it had been computed at once.
//
//   auto clip = Synth(0.3f)
//                   .Add({.wave = Waveform::Square, .duration = 0.1f, .frequency = 880.0f})
//                   .Normalize()
//                   .ToClip("blip");
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Seconds, except sustain, a level in 0..1. The note holds for the tone's
// duration (attack, decay, then sustain), then releases.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.05f;
  float sustain = 0.6f;
  float release = 0.1f;
};

struct Tone {
  Waveform wave = Waveform::Sine;
  float start = 0.0f;     // seconds into the buffer
  float duration = 0.2f;  // held time; the release comes after it
  float frequency = 440.0f;
  float frequencyEnd = 0.0f;  // glide target over the whole tone (0: no glide)
  float volume = 0.5f;
  float duty = 0.5f;       // square: fraction of the period spent high
  float lowpassHz = 0.0f;  // one-pole low-pass cutoff (0: off)
  float pan = 0.0f;        // -1 left .. +1 right, for stereo buffers
  Envelope envelope{};
  std::uint32_t seed = 1;  // noise
};

class Synth {
 public:
  explicit Synth(float seconds, int channels = 1, int sampleRate = 48000);

  // Adds the tone into the buffer. Past the end it is cut, or with wrap on it
  // continues from the start, which makes seamless loops.
  Synth& Add(const Tone& tone);
  Synth& SetWrap(bool wrap) {
    wrap_ = wrap;
    return *this;
  }
  // Scales so that the loudest sample is `peak`; silence stays silent.
  Synth& Normalize(float peak = 0.9f);

  // A clip of the score as it stands; later changes to this Synth do not reach it.
  std::shared_ptr<const AudioClip> ToClip(std::string name) const;
  // The buffer, computed now if the score changed since it was last read.
  const std::vector<float>& Samples() const;
  int SampleRate() const { return score_.sampleRate; }

  // Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz).
  static float NoteHz(int midiNote);

  // Ready-made sounds for the game's usual cues, all mono at 48 kHz.
  static std::shared_ptr<const AudioClip> Impact();  // a dull knock: a pick striking rock
  static std::shared_ptr<const AudioClip> Zap();     // a falling buzz: a laser shot
  static std::shared_ptr<const AudioClip> Pop();     // a bright rising blip: a coin
  static std::shared_ptr<const AudioClip> Jingle();  // a rising arpeggio: an upgrade
  // A calm pad and bell pattern that loops seamlessly; `bars` of 4 beats at 80 bpm.
  static std::shared_ptr<const AudioClip> CalmLoop(int bars = 4);

 private:
  // One entry of the score: a tone (with the wrap setting it was added under)
  // or, with normalize set, a rescale to `peak`.
  struct Step {
    Tone tone;
    bool wrap = false;
    bool normalize = false;
    float peak = 0.0f;
  };
  struct Score {
    std::vector<Step> steps;
    std::size_t frames = 0;
    int channels = 1;
    int sampleRate = 48000;
  };
  static std::vector<float> Render(const Score& score);

  Score score_;
  bool wrap_ = false;
  mutable std::vector<float> samples_;  // the score computed, while not stale_
  mutable bool stale_ = true;
};

}  // namespace engine
