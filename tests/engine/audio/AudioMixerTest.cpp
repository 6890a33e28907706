/*
 * Feeds short computed clips to a mixer and compares the interleaved stereo floats that come out,
 * with the left sample of frame f at index 2 * f and the right one after it. A render both returns
 * samples and moves the voices on, so a second render picks up each clip where the first left it.
 * Many comparisons are exact, which works because those clips stay below the level where the
 * limiter starts to bend the signal. The last tests move voices without producing samples, and
 * render on one thread while another changes the voices.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

#include "engine/audio/AudioMixer.hpp"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioVoiceId;

// A mono clip whose samples are all different, so that any shift, skip or
// repeat in the mix shows up in a sample-by-sample comparison.
std::shared_ptr<const AudioClip> Ramp(int frames, int rate = 48000, float amplitude = 0.5f) {
  std::vector<float> s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) {
    // The second factor rises from 0.5 towards 1, so no sample exceeds the amplitude. Sample 0 is
    // exactly 0, since sin(0) is 0, so a test that wants to hear something has to look at a later
    // frame.
    s[static_cast<std::size_t>(i)] = amplitude * std::sin(0.37f * static_cast<float>(i)) *
                                     (0.5f + 0.5f * static_cast<float>(i) / frames);
  }
  return AudioClip::Create("ramp", std::move(s), 1, rate);
}

class AudioMixerTest : public ::testing::Test {
 protected:
  std::vector<float> Render(int frames) {
    // The fill value is far outside the output range, so a sample that the mixer leaves unwritten,
    // or adds to instead of overwriting, makes the comparison fail.
    std::vector<float> out(2 * static_cast<std::size_t>(frames), 123.0f);
    mixer.Render(out.data(), frames);
    return out;
  }

  // The mixer has to be declared before the two group references, because members are initialised
  // in order and both initialisers call AddGroup on it.
  AudioMixer mixer;
  engine::AudioMixerGroup& bgm = mixer.AddGroup("BGM");
  engine::AudioMixerGroup& se = mixer.AddGroup("SE");
};

TEST_F(AudioMixerTest, OneVoiceAtUnityReproducesTheClipOnBothChannels) {
  const auto clip = Ramp(600);
  mixer.StartVoice({.clip = clip, .group = &se});
  const auto out = Render(480);
  for (int f = 0; f < 480; ++f) {
    ASSERT_EQ(out[2 * f], clip->Data()[f]) << f;
    ASSERT_EQ(out[2 * f + 1], clip->Data()[f]) << f;
  }
}

TEST_F(AudioMixerTest, StereoClipKeepsItsChannelsApart) {
  // Four samples in two channels make two frames, so the third rendered frame has to be silence.
  const auto clip = AudioClip::Create("lr", {0.1f, -0.2f, 0.3f, -0.4f}, 2, 48000);
  mixer.StartVoice({.clip = clip});
  const auto out = Render(3);
  EXPECT_EQ(out, (std::vector<float>{0.1f, -0.2f, 0.3f, -0.4f, 0.0f, 0.0f}));
}

TEST_F(AudioMixerTest, GroupAtMinus80DbIsSilentAndKeepsTime) {
  // The volume is set before the voice starts, so there is nothing to ramp from and even the first
  // sample must be zero.
  mixer.SetGroupVolume(se, -80.0f);
  const AudioVoiceId id = mixer.StartVoice({.clip = Ramp(1000), .group = &se});
  const auto out = Render(480);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
  // A muted voice still runs: it ends when its clip would have.
  EXPECT_TRUE(mixer.IsVoicePlaying(id));
  // 480 + 600 = 1080 frames, which is past the clip's 1000.
  Render(600);
  EXPECT_FALSE(mixer.IsVoicePlaying(id));
}

TEST_F(AudioMixerTest, ExposedParameterDrivesItsGroupWithAShortRamp) {
  mixer.ExposeVolume("Volume_SE", se);
  const auto clip = Ramp(4000);
  mixer.StartVoice({.clip = clip, .group = &se});
  // The voice has to be mixed at full level first, so that the change below has a gain to ramp
  // down from. It also moves the voice to sample 100, hence the 100 + f in the comparisons.
  Render(100);

  // -6.0206 dB is 10^(-6.0206 / 20), which is 0.5.
  ASSERT_TRUE(mixer.SetFloat("Volume_SE", -6.0206f));
  float db = 0.0f;
  ASSERT_TRUE(mixer.GetFloat("Volume_SE", db));
  EXPECT_FLOAT_EQ(db, -6.0206f);
  EXPECT_FLOAT_EQ(mixer.GroupVolume(se), -6.0206f);

  const int frames = AudioMixer::kFadeFrames + 200;
  const auto out = Render(frames);
  // During the ramp the gain falls from 1 to 0.5; after it, the clip at half level.
  for (int f = 0; f < AudioMixer::kFadeFrames; ++f) {
    const float gain = out[2 * f] / clip->Data()[100 + f];
    // Near a zero crossing the quotient is mostly rounding error, or a division by zero, so those
    // frames are left out. The strict upper bound means that the ramp has already taken a step on
    // its first frame.
    if (std::fabs(clip->Data()[100 + f]) > 1e-3f) {
      ASSERT_TRUE(gain > 0.499f && gain < 1.0f) << f;
    }
  }
  for (int f = AudioMixer::kFadeFrames; f < frames; ++f) {
    ASSERT_NEAR(out[2 * f], 0.5f * clip->Data()[100 + f], 1e-5f) << f;
  }
}

TEST_F(AudioMixerTest, UnknownParameterNamesAreRefused) {
  mixer.ExposeVolume("Volume_BGM", bgm);
  // An arbitrary value that must survive the refused GetFloat, which shows that the output
  // argument is left alone on failure.
  float db = 7.0f;
  // Differs from the exposed name only in case, so the lookup must be case-sensitive.
  EXPECT_FALSE(mixer.SetFloat("Volume_bgm", -10.0f));
  EXPECT_FALSE(mixer.GetFloat("Volume_SE", db));
  EXPECT_EQ(db, 7.0f);
  EXPECT_EQ(mixer.GroupVolume(bgm), 0.0f);
}

TEST_F(AudioMixerTest, ParameterValuesAreClampedToTheMixerRange) {
  mixer.ExposeVolume("Volume_BGM", bgm);
  float db = 0.0f;
  mixer.SetFloat("Volume_BGM", -300.0f);
  mixer.GetFloat("Volume_BGM", db);
  EXPECT_EQ(db, AudioMixer::kSilenceDb);
  mixer.SetFloat("Volume_BGM", 99.0f);
  mixer.GetFloat("Volume_BGM", db);
  EXPECT_EQ(db, AudioMixer::kMaxDb);
  // NaN compares false with both limits, so a plain clamp would let it through and it would spread
  // into the mix. It has to come out as silence.
  mixer.SetFloat("Volume_BGM", std::nanf(""));
  mixer.GetFloat("Volume_BGM", db);
  EXPECT_EQ(db, AudioMixer::kSilenceDb);
}

TEST(AudioMixerDb, ConvertsDecibelsToGain) {
  struct Case {
    float db;
    float linear;
  };
  // At -80 dB the formula alone would give 1e-4, so the expected 0 checks a real cut-off, while
  // -79.9 still has a small gain. At the top, 40 dB is held to the gain of 20 dB, which is 10.
  const Case cases[] = {{0.0f, 1.0f},   {-80.0f, 0.0f}, {-120.0f, 0.0f}, {-6.0206f, 0.5f},
                        {-20.0f, 0.1f}, {20.0f, 10.0f}, {40.0f, 10.0f},  {-79.9f, 1.0116e-4f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(AudioMixer::DbToLinear(c.db), c.linear, 1e-5f * std::max(1.0f, c.linear)) << c.db;
  }
  EXPECT_EQ(AudioMixer::LinearToDb(0.0f), -80.0f);
  EXPECT_NEAR(AudioMixer::LinearToDb(0.5f), -6.0206f, 1e-3f);
}

TEST_F(AudioMixerTest, NestedGroupGainsMultiply) {
  auto& sub = mixer.AddGroup("SE/Loot", &se);
  mixer.SetGroupVolume(mixer.Master(), -6.0206f);
  mixer.SetGroupVolume(se, -6.0206f);
  const auto clip = Ramp(100);
  // Master 0.5, SE 0.5, the nested group at its initial 1 and the voice at 0.5 multiply to 0.125.
  mixer.StartVoice({.clip = clip, .volume = 0.5f, .group = &sub});
  const auto out = Render(50);
  for (int f = 0; f < 50; ++f) ASSERT_NEAR(out[2 * f], 0.125f * clip->Data()[f], 1e-6f);
  EXPECT_EQ(sub.Parent(), &se);
  EXPECT_EQ(&mixer.AddGroup("SE"), &se) << "a name in use returns the existing group";
  EXPECT_EQ(mixer.FindGroup("SE/Loot"), &sub);
  EXPECT_EQ(mixer.FindGroup("Nope"), nullptr);
}

TEST_F(AudioMixerTest, SixteenFullScaleVoicesStayWithinRange) {
  std::vector<float> square(4800);
  // 24 samples up and 24 down make a period of 48, and 4800 samples hold exactly 100 periods, so
  // the loop has no odd step at its end. Sixteen voices in phase add up to 16 times full scale.
  for (std::size_t i = 0; i < square.size(); ++i) square[i] = (i / 24) % 2 == 0 ? 1.0f : -1.0f;
  const auto clip = AudioClip::Create("square", square, 1, 48000);
  for (int i = 0; i < 16; ++i) mixer.StartVoice({.clip = clip, .loop = true});
  const auto out = Render(4800);
  float peak = 0.0f;
  for (float s : out) {
    ASSERT_GE(s, -1.0f);
    ASSERT_LE(s, 1.0f);
    peak = std::max(peak, std::fabs(s));
  }
  EXPECT_GT(peak, 0.99f) << "loud, not muted";
}

TEST_F(AudioMixerTest, LimiterLeavesQuietSignalsAloneAndBendsLoudOnesSmoothly) {
  // Only left samples are checked, so out[2], out[4], out[6] and out[8] belong to the inputs 0.95,
  // 1.0, 2.0 and -3.0. An input of 0.9 passes unchanged, and above it the output keeps rising with
  // the input but stays within 1.
  const auto clip = AudioClip::Create("steps", {0.9f, 0.95f, 1.0f, 2.0f, -3.0f}, 1, 48000);
  mixer.StartVoice({.clip = clip});
  const auto out = Render(5);
  EXPECT_EQ(out[0], 0.9f);
  EXPECT_GT(out[2], 0.9f);
  EXPECT_LT(out[2], 0.95f);
  EXPECT_GT(out[4], out[2]);
  EXPECT_GT(out[6], out[4]);
  EXPECT_LE(out[6], 1.0f);
  EXPECT_GE(out[8], -1.0f);
  EXPECT_LT(out[8], -0.99f);
}

TEST_F(AudioMixerTest, OneShotEndsAndLoopWrapsAround) {
  const auto clip = Ramp(100);
  const AudioVoiceId once = mixer.StartVoice({.clip = clip});
  auto out = Render(150);
  for (int f = 0; f < 150; ++f) ASSERT_EQ(out[2 * f], f < 100 ? clip->Data()[f] : 0.0f) << f;
  EXPECT_FALSE(mixer.IsVoicePlaying(once));

  const AudioVoiceId loop = mixer.StartVoice({.clip = clip, .loop = true});
  out = Render(250);
  // 250 frames are two and a half passes. Frame 100 must play sample 0 again, with no gap and no
  // repeated sample at the wrap.
  for (int f = 0; f < 250; ++f) ASSERT_EQ(out[2 * f], clip->Data()[f % 100]) << f;
  EXPECT_TRUE(mixer.IsVoicePlaying(loop));
  EXPECT_EQ(mixer.PlayingVoiceCount(), 1);
}

TEST_F(AudioMixerTest, StopFadesOutQuicklyAndCountsAsStoppedAtOnce) {
  // With a constant signal, any change in the output comes from the fade gain alone.
  std::vector<float> dc(10000, 0.5f);
  const AudioVoiceId id = mixer.StartVoice({.clip = AudioClip::Create("dc", dc, 1, 48000)});
  Render(10);
  mixer.StopVoice(id);
  EXPECT_FALSE(mixer.IsVoicePlaying(id));
  const auto out = Render(AudioMixer::kFadeFrames + 50);
  for (int f = 1; f < AudioMixer::kFadeFrames; ++f) ASSERT_LT(out[2 * f], out[2 * (f - 1)]) << f;
  // The fade reaches exact zero on its own last frame, so frame kFadeFrames - 1 is checked by both
  // loops: lower than the one before it, and zero.
  for (int f = AudioMixer::kFadeFrames - 1; f < AudioMixer::kFadeFrames + 50; ++f) {
    ASSERT_EQ(out[2 * f], 0.0f) << f;
  }
}

TEST_F(AudioMixerTest, StoppedBeforeEverMixedMakesNoSound) {
  const AudioVoiceId id = mixer.StartVoice({.clip = Ramp(500)});
  // No sample of this voice has been heard yet, so there is no level to fade from; a fade here
  // would let a short burst through.
  mixer.StopVoice(id);
  const auto out = Render(100);
  EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

TEST_F(AudioMixerTest, ResamplesLinearlyToTheMixerRate) {
  const auto clip = AudioClip::Create("half", {0.0f, 0.4f, 0.2f, -0.2f}, 1, 24000);
  const AudioVoiceId id = mixer.StartVoice({.clip = clip});
  const auto out = Render(10);
  // At 24000 Hz each output frame moves half a source frame. Frame 3 is at position 1.5, so it
  // gives (0.4 + 0.2) / 2 = 0.3. Frame 7 is at 3.5, past the last sample, and holds -0.2 instead
  // of blending towards zero. Four source frames thus last eight output frames.
  const float expected[] = {0.0f, 0.2f, 0.4f, 0.3f, 0.2f, 0.0f, -0.2f, -0.2f, 0.0f, 0.0f};
  for (int f = 0; f < 10; ++f) EXPECT_NEAR(out[2 * f], expected[f], 1e-6f) << f;
  EXPECT_FALSE(mixer.IsVoicePlaying(id));
}

TEST_F(AudioMixerTest, PitchChangesRateAndLength) {
  const auto clip = Ramp(100);
  const AudioVoiceId id = mixer.StartVoice({.clip = clip, .pitch = 2.0f});
  const auto out = Render(60);
  // The two indices look alike for different reasons: on the left it is the left channel of frame
  // f, on the right the mono sample reached after f steps of two.
  for (int f = 0; f < 50; ++f) ASSERT_EQ(out[2 * f], clip->Data()[2 * f]) << f;
  EXPECT_EQ(out[2 * 55], 0.0f);
  EXPECT_FALSE(mixer.IsVoicePlaying(id));
}

TEST_F(AudioMixerTest, StaleIdDoesNotTouchTheVoiceThatReusedItsSlot) {
  const AudioVoiceId first = mixer.StartVoice({.clip = Ramp(10)});
  Render(20);
  // Frees the slot of the ended voice, so that the next start can take it.
  mixer.Collect();
  const AudioVoiceId second = mixer.StartVoice({.clip = Ramp(1000)});
  // Without this the test would prove nothing: only when both ids name the same slot does the
  // mixer need more than the slot to tell them apart.
  ASSERT_EQ(first.slot, second.slot);
  mixer.StopVoice(first);
  mixer.SetVoiceVolume(first, 0.0f);
  EXPECT_TRUE(mixer.IsVoicePlaying(second));
  // Index 2 is the left sample of frame 1, because frame 0 of the clip is zero in any case.
  EXPECT_NE(Render(10)[2], 0.0f);
}

TEST_F(AudioMixerTest, EmptyClipStartsNothing) {
  EXPECT_FALSE(mixer.StartVoice({}));
  EXPECT_FALSE(mixer.StartVoice({.clip = AudioClip::Create("empty", {}, 1, 48000)}));
  EXPECT_EQ(mixer.PlayingVoiceCount(), 0);
}

// Advancing is rendering without the samples: after every slice each voice has
// played as far, faded as far and ended at the same frame as in a mixer that
// renders. Its on-demand clips stay unmade.
TEST(AudioMixerAdvance, MovesVoicesExactlyAsRenderDoes) {
  struct Side {
    AudioMixer mixer;
    engine::AudioMixerGroup& se = mixer.AddGroup("SE");
    std::vector<AudioVoiceId> ids;
  };
  Side rendered, advanced;
  advanced.mixer.SetPrepareClips(false);
  for (Side* side : {&rendered, &advanced}) side->mixer.ExposeVolume("Volume_SE", side->se);
  const auto lazy = [](int frames, int rate) {
    // The lambda captures by value because it runs when the clip is first read, long after this
    // call has returned.
    return AudioClip::CreateOnDemand("lazy", 1, rate, frames,
                                     [frames, rate] { return Ramp(frames, rate)->Data(); });
  };
  const std::shared_ptr<const AudioClip> clips[] = {lazy(3000, 48000), lazy(1500, 24000),
                                                    lazy(2205, 44100)};
  struct Start {
    int slice;
    int clip;
    float pitch;
    bool loop;
  };
  // The entries are in order of slice, so a voice's index in ids equals its index here. Voices 1
  // and 3, which are changed by index further down, both loop and so are still running by then.
  const Start starts[] = {{0, 0, 1.0f, false}, {0, 1, 1.0f, true},  {1, 2, 1.0f, false},
                          {2, 0, 1.37f, true}, {3, 1, 0.5f, false}, {5, 0, 2.0f, false},
                          {6, 2, 0.0f, true},  {8, 0, 1.0f, true}};
  // Uneven lengths, down to 3 frames, put fades, wraps and clip ends at different places within a
  // slice. None may exceed 1024, the number of frames that out can hold.
  const int slices[] = {1024, 1024, 800, 37, 1024, 512, 1024, 3, 1024, 1024, 1024, 700, 1024};
  std::vector<float> out(2 * 1024);
  for (int i = 0; i < static_cast<int>(std::size(slices)); ++i) {
    for (Side* side : {&rendered, &advanced}) {
      AudioMixer& m = side->mixer;
      for (const Start& st : starts) {
        if (st.slice != i) continue;
        side->ids.push_back(m.StartVoice({.clip = clips[st.clip],
                                          .volume = 0.5f,
                                          .pitch = st.pitch,
                                          .loop = st.loop,
                                          .group = &side->se}));
      }
      if (i == 4) m.SetFloat("Volume_SE", -80.0f);  // a fade down to silence
      if (i == 7) m.SetFloat("Volume_SE", 0.0f);
      if (i == 9) m.StopVoice(side->ids[1]);  // a fade out
      if (i == 10) m.SetVoiceVolume(side->ids[3], 0.2f);
      if (side == &rendered) {
        m.Render(out.data(), slices[i]);
      } else {
        m.Advance(slices[i]);
      }
    }
    ASSERT_EQ(rendered.mixer.PlayingVoiceCount(), advanced.mixer.PlayingVoiceCount()) << i;
    for (std::size_t v = 0; v < rendered.ids.size(); ++v) {
      ASSERT_EQ(rendered.mixer.IsVoicePlaying(rendered.ids[v]),
                advanced.mixer.IsVoicePlaying(advanced.ids[v]))
          << "slice " << i << ", voice " << v;
      // Compared for exact equality, so Advance has to step the position with the same arithmetic
      // as Render; a result that is merely close fails.
      ASSERT_EQ(rendered.mixer.VoiceTime(rendered.ids[v]),
                advanced.mixer.VoiceTime(advanced.ids[v]))
          << "slice " << i << ", voice " << v;
    }
    // A voice that has faded out frees its slot for the next one at the same time.
    rendered.mixer.Collect();
    advanced.mixer.Collect();
  }
  for (const auto& clip : clips) EXPECT_TRUE(clip->IsReady()) << "the rendering side made them";
}

TEST(AudioMixerAdvance, LeavesOnDemandClipsUnmadeUntilSomeoneMixesThem) {
  AudioMixer mixer;
  mixer.SetPrepareClips(false);
  const auto clip =
      AudioClip::CreateOnDemand("lazy", 1, 48000, 600, [] { return Ramp(600)->Data(); });
  const AudioVoiceId id = mixer.StartVoice({.clip = clip});
  mixer.Advance(300);
  EXPECT_FALSE(clip->IsReady());
  EXPECT_FLOAT_EQ(mixer.VoiceTime(id), 300.0f / 48000.0f);
  std::vector<float> out(2 * 300);
  // Starts at sample 300, where Advance left off, and plays the remaining 300 frames, so the voice
  // ends with this call.
  mixer.Render(out.data(), 300);  // a test reading the mix later still hears it
  EXPECT_TRUE(clip->IsReady());
  EXPECT_EQ(out[0], clip->Data()[300]);
  EXPECT_FALSE(mixer.IsVoicePlaying(id));
}

// The audio thread renders while the game thread starts, retunes and stops voices.
TEST_F(AudioMixerTest, RenderOnAnotherThreadWhileTheGameChangesVoices) {
  const auto clip = Ramp(2000, 44100, 1.0f);
  std::atomic<bool> bad{false};
  std::thread audio([&] {
    std::vector<float> out(2 * 256);
    for (int i = 0; i < 400; ++i) {
      mixer.Render(out.data(), 256);
      for (float s : out) {
        // Written as a negated range check so that NaN, which fails both comparisons, is caught
        // too.
        if (!(s >= -1.0f && s <= 1.0f)) bad = true;
      }
    }
  });
  std::vector<AudioVoiceId> ids;
  for (int i = 0; i < 2000; ++i) {
    ids.push_back(mixer.StartVoice({.clip = clip, .pitch = 0.5f + (i % 7) * 0.25f, .group = &se}));
    mixer.SetFloat("missing", -3.0f);
    mixer.SetGroupVolume(se, static_cast<float>(-(i % 40)));
    // Holds the number of voices not yet stopped to 24 by stopping the oldest, while stopped ones
    // may still be fading out on the other thread.
    if (ids.size() > 24) {
      mixer.StopVoice(ids.front());
      ids.erase(ids.begin());
    }
    if (i % 50 == 0) mixer.Collect();
  }
  // The thread uses the mixer and the flag by reference, so it must have ended before the flag is
  // read and the fixture is torn down.
  audio.join();
  EXPECT_FALSE(bad);
}

}  // namespace
