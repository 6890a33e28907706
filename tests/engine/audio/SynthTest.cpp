/*
 * Checks generated sound by measurable properties: zero crossings for pitch, absolute levels for
 * envelope and pan, and sample equality for determinism. Tones are added to a buffer of fixed
 * length at 48000 Hz, and the buffer is then read directly or turned into a clip. Such a clip
 * keeps the score as it was when taken, but computes its samples only when they are first read.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/Synth.hpp"

namespace {

using engine::Synth;
using engine::Tone;
using engine::Waveform;

// Counts sign changes between neighbours within [from, to). Zero counts as positive, so 1, 0, -1
// is one crossing and 1, 0, 1 is none.
int ZeroCrossings(const std::vector<float>& s, std::size_t from, std::size_t to) {
  int n = 0;
  for (std::size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f) ? 1 : 0;
  return n;
}

TEST(Synth, OscillatorsRunAtTheirFrequency) {
  for (Waveform w : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
    Synth s(1.0f);
    // This envelope has no attack, decay or release and full sustain, so the level stays constant.
    // Each cycle crosses zero twice, which gives 880 for 440 Hz; the margin of 2 allows for the
    // ends of the buffer.
    s.Add({.wave = w, .duration = 1.0f, .frequency = 440.0f, .envelope = {0, 0, 1, 0}});
    EXPECT_NEAR(ZeroCrossings(s.Samples(), 0, 48000), 880, 2) << static_cast<int>(w);
  }
}

TEST(Synth, GlideEndsAtItsTargetFrequency) {
  Synth s(1.0f);
  // The pitch still rises during the measured window, so the count falls a little short of 80. A
  // straight glide goes from 770 to 800 Hz there, giving about 78.5, within the margin of 4.
  s.Add({.duration = 1.0f, .frequency = 200.0f, .frequencyEnd = 800.0f, .envelope = {0, 0, 1, 0}});
  // Crossings over the last 50 ms: about 2 * 800 * 0.05.
  EXPECT_NEAR(ZeroCrossings(s.Samples(), 45600, 48000), 80, 4);
}

TEST(Synth, EnvelopeShapesTheTone) {
  Synth s(0.5f);
  // A square wave has a constant absolute value, so reading one sample gives the envelope level
  // directly. The release follows the duration, so the tone ends at 0.2 + 0.1 = 0.3 s.
  s.Add({.wave = Waveform::Square,
         .duration = 0.2f,
         .volume = 1.0f,
         .envelope = {.attack = 0.05f, .decay = 0.05f, .sustain = 0.5f, .release = 0.1f}});
  const auto& v = s.Samples();
  auto at = [&](float t) { return std::fabs(v[static_cast<std::size_t>(t * 48000)]); };
  EXPECT_NEAR(at(0.025f), 0.5f, 0.01f);  // half-way up the attack
  EXPECT_NEAR(at(0.05f), 1.0f, 0.01f);   // peak
  EXPECT_NEAR(at(0.15f), 0.5f, 0.01f);   // sustain
  EXPECT_NEAR(at(0.25f), 0.25f, 0.01f);  // half-way down the release
  EXPECT_EQ(at(0.31f), 0.0f);            // over
}

TEST(Synth, NoiseIsSeededAndTonesAreDeterministic) {
  auto make = [](std::uint32_t seed) {
    Synth s(0.1f);
    s.Add({.wave = Waveform::Noise, .duration = 0.1f, .seed = seed});
    return s.Samples();
  };
  EXPECT_EQ(make(3), make(3));
  EXPECT_NE(make(3), make(4));
}

TEST(Synth, WrapCarriesTailsAroundForLoops) {
  Synth cut(1.0f);
  Synth wrapped(1.0f);
  wrapped.SetWrap(true);
  // The tone runs from 0.9 to 1.2 s in a one-second buffer, so its last 0.2 s are either dropped
  // or added at the start.
  const Tone late{.start = 0.9f, .duration = 0.3f, .envelope = {0, 0, 1, 0}};
  cut.Add(late);
  wrapped.Add(late);
  // 0.1 s into the buffer is 0.2 s into the tone; 4810 avoids a zero crossing.
  EXPECT_EQ(cut.Samples()[4810], 0.0f);
  EXPECT_NE(wrapped.Samples()[4810], 0.0f);
}

TEST(Synth, StereoPanLeansToOneSide) {
  Synth s(0.1f, 2);
  s.Add({.duration = 0.1f, .volume = 1.0f, .pan = -1.0f, .envelope = {0, 0, 1, 0}});
  float left = 0.0f, right = 0.0f;
  for (std::size_t i = 0; i < s.Samples().size(); i += 2) {
    left += std::fabs(s.Samples()[i]);
    right += std::fabs(s.Samples()[i + 1]);
  }
  // Allows the right side a trace of rounding error rather than exact zero. It also fails if both
  // sides are silent, since the comparison is strict.
  EXPECT_GT(left, 1000.0f * right);
}

TEST(Synth, ReadyMadeSoundsAreAudibleAndInRange) {
  const std::shared_ptr<const engine::AudioClip> clips[] = {
      Synth::Impact(), Synth::Zap(), Synth::Pop(), Synth::Jingle(), Synth::CalmLoop(1)};
  for (const auto& clip : clips) {
    float peak = 0.0f;
    for (float v : clip->Data()) {
      ASSERT_TRUE(std::isfinite(v)) << clip->Name();
      peak = std::max(peak, std::fabs(v));
    }
    EXPECT_GT(peak, 0.3f) << clip->Name();
    // The mixer's limiter passes 0.9 unchanged, so one of these clips played alone at full volume
    // is not bent.
    EXPECT_LE(peak, 0.9f) << clip->Name();
    EXPECT_LT(clip->Length(), 15.0f) << clip->Name();
  }
}

TEST(Synth, CalmLoopHasNoSeam) {
  const auto clip = Synth::CalmLoop(2);
  EXPECT_EQ(clip->Frames(), 2 * 3 * 48000);  // two bars of 4 beats at 80 bpm
  const auto& v = clip->Data();
  float steepest = 0.0f;
  for (std::size_t i = 1; i < v.size(); ++i)
    steepest = std::max(steepest, std::fabs(v[i] - v[i - 1]));
  // When the clip loops, the last sample is followed by the first. That step may not be larger
  // than the steepest one inside the clip, or it could be heard as a click.
  EXPECT_LE(std::fabs(v.front() - v.back()), steepest);
}

TEST(Synth, ClipIsComputedWhenFirstReadAndHoldsTheScoreAsItWas) {
  const Tone low{.wave = Waveform::Square, .duration = 0.1f, .frequency = 330.0f};
  const Tone high{.wave = Waveform::Noise, .start = 0.05f, .duration = 0.1f, .seed = 9};
  Synth s(0.3f, 2);
  s.Add(low).SetWrap(true).Add(high).Normalize(0.7f);
  // A copy, so the Add further down cannot change what the clip is compared with.
  const std::vector<float> expected = s.Samples();
  const auto clip = s.ToClip("later");
  s.Add(high);  // after the clip was taken
  EXPECT_FALSE(clip->IsReady());
  EXPECT_EQ(clip->Frames(), 14400);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Data(), expected);
  // Shows that the later Add did alter the synth, so the match above is not there by default.
  EXPECT_NE(s.Samples(), expected);
}

TEST(Synth, NoteNumbersMapToEqualTemperament) {
  EXPECT_FLOAT_EQ(Synth::NoteHz(69), 440.0f);
  EXPECT_FLOAT_EQ(Synth::NoteHz(81), 880.0f);
  // Nine semitones below 440 Hz: 440 * 2^(-9 / 12) is about 261.626.
  EXPECT_NEAR(Synth::NoteHz(60), 261.626f, 1e-3f);
}

}  // namespace
