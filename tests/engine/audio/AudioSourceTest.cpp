/*
 * Plays sources inside a test world and listens to the result at the audio system's output, so
 * each test covers the whole path from source through group and mixer to samples. Sound time moves
 * only when a test asks for it: pulling frames through the system advances the voices, and
 * stepping the world does so only while the frame clock is on. Stopping, disabling or destroying a
 * source ends its voices with a short fade, which is why tests render the fade away before they
 * expect silence.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::AudioSystem;

// The phase offset makes the first sample non-zero. At an amplitude of 0.25, two overlapping tones
// reach at most 0.5, which the limiter passes unchanged, so their sum can be compared directly.
std::shared_ptr<const AudioClip> Tone(int frames, float amplitude = 0.25f) {
  std::vector<float> s(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i)
    s[static_cast<std::size_t>(i)] = amplitude * std::sin(0.21f * i + 0.3f);
  return AudioClip::Create("tone", std::move(s), 1, 48000);
}

class AudioSourceTest : public ::testing::Test {
 protected:
  // Runs after the members below are initialised, so the mixer and both groups already exist.
  // Those members depend on each other in the order in which they are declared: world, system,
  // mixer, groups.
  AudioSourceTest() {
    mixer.ExposeVolume("Volume_BGM", bgm);
    mixer.ExposeVolume("Volume_SE", se);
  }

  // A source made in code: enabled at once, so playOnAwake has nothing to play yet.
  AudioSource* MakeSource(const char* name = "speaker") {
    return t.world.CreateObject(name)->AddComponent<AudioSource>();
  }
  std::vector<float> Left(int frames) {
    std::vector<float> out;
    audio.RenderInto(out, frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (int f = 0; f < frames; ++f)
      left[static_cast<std::size_t>(f)] = out[2 * static_cast<std::size_t>(f)];
    return left;
  }
  // Demands exact zeros, so even the quiet end of a fade counts as sound.
  static bool Silent(const std::vector<float>& v) {
    return std::all_of(v.begin(), v.end(), [](float s) { return s == 0.0f; });
  }

  testing_support::TestWorld t;
  AudioSystem& audio = t.world.Service<AudioSystem>();
  AudioMixer& mixer = audio.Mixer();
  engine::AudioMixerGroup& bgm = mixer.AddGroup("BGM");
  engine::AudioMixerGroup& se = mixer.AddGroup("SE");
};

TEST_F(AudioSourceTest, PlayMixesTheClipThroughItsGroup) {
  const auto clip = Tone(1000);
  AudioSource* s = MakeSource();
  s->SetClip(clip);
  s->SetOutputAudioMixerGroup(&se);
  s->Play();
  EXPECT_TRUE(s->IsPlaying());
  const auto left = Left(480);
  for (int f = 0; f < 480; ++f) ASSERT_EQ(left[f], clip->Data()[f]) << f;
  EXPECT_NEAR(s->Time(), 480.0f / 48000.0f, 1e-6f);
}

TEST_F(AudioSourceTest, GroupParameterAtMinus80SilencesOnlyThatGroup) {
  // Both sources share one clip, so anything leaking from the music would raise the measured level
  // above the effect's 0.5.
  const auto clip = Tone(1000);
  AudioSource* music = MakeSource("music");
  music->SetClip(clip);
  music->SetOutputAudioMixerGroup(&bgm);
  AudioSource* effect = MakeSource("effect");
  effect->SetClip(clip);
  effect->SetOutputAudioMixerGroup(&se);
  effect->SetVolume(0.5f);

  ASSERT_TRUE(mixer.SetFloat("Volume_BGM", -80.0f));
  music->Play();
  effect->Play();
  const auto left = Left(300);
  for (int f = 0; f < 300; ++f) ASSERT_FLOAT_EQ(left[f], 0.5f * clip->Data()[f]) << f;
  EXPECT_TRUE(music->IsPlaying()) << "a muted source still plays";
}

TEST_F(AudioSourceTest, VolumeIsClampedAndAppliesWhilePlaying) {
  AudioSource* s = MakeSource();
  s->SetVolume(3.0f);
  EXPECT_EQ(s->Volume(), 1.0f);
  s->SetVolume(-1.0f);
  EXPECT_EQ(s->Volume(), 0.0f);
  s->SetClip(Tone(20000, 0.5f));
  s->SetLoop(true);
  s->Play();
  // At volume 0 the voice runs but is not heard, so the change below acts on a voice that is
  // already playing.
  EXPECT_TRUE(Silent(Left(100)));
  s->SetVolume(1.0f);
  const auto left = Left(AudioMixer::kFadeFrames + 100);
  EXPECT_FALSE(Silent(left)) << "raised volume is heard after the ramp";
}

TEST_F(AudioSourceTest, OneShotsOverlapEachOtherAndTheMainClip) {
  const auto clip = Tone(200);
  AudioSource* s = MakeSource();
  s->PlayOneShot(clip);
  Left(50);
  s->PlayOneShot(clip, 0.5f);
  const auto left = Left(250);
  for (int f = 0; f < 250; ++f) {
    // The first shot is 50 frames ahead, so it ends after frame 149 and the second after frame
    // 199. From frame 200 on, the output must be zero.
    const float first = f + 50 < 200 ? clip->Data()[f + 50] : 0.0f;
    const float second = f < 200 ? 0.5f * clip->Data()[f] : 0.0f;
    ASSERT_NEAR(left[f], first + second, 1e-6f) << f;
  }
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, IsPlayingCoversOneShotsUntilTheLastEnds) {
  AudioSource* s = MakeSource();
  s->PlayOneShot(Tone(100));
  s->PlayOneShot(Tone(300));
  Left(200);
  EXPECT_TRUE(s->IsPlaying());
  Left(200);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, LoopingClipPlaysOnAndAOneShotClipEnds) {
  const auto clip = Tone(100);
  AudioSource* looping = MakeSource("loop");
  looping->SetClip(clip);
  looping->SetLoop(true);
  looping->Play();
  AudioSource* once = MakeSource("once");
  once->SetClip(clip);
  once->Play();
  // 1000 frames are ten whole passes of the 100-frame clip, so the loop is back at its start and
  // needs exactly the 100 frames rendered below to run out.
  Left(1000);
  EXPECT_TRUE(looping->IsPlaying());
  EXPECT_FALSE(once->IsPlaying());
  // Turning looping off lets the clip run out at its end.
  looping->SetLoop(false);
  Left(100);
  EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheBeginning) {
  const auto clip = Tone(2000);
  AudioSource* s = MakeSource();
  s->SetClip(clip);
  s->Play();
  Left(700);
  s->Play();
  // The new voice has not been rendered yet, so its time is still exactly zero.
  EXPECT_EQ(s->Time(), 0.0f);
  EXPECT_EQ(mixer.PlayingVoiceCount(), 1) << "the old voice only fades out";
}

TEST_F(AudioSourceTest, StopSilencesMainVoiceAndOneShots) {
  AudioSource* s = MakeSource();
  s->SetClip(Tone(5000));
  s->Play();
  s->PlayOneShot(Tone(5000));
  Left(100);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  // Renders the fade-out, whose samples are not silent yet, before silence is checked.
  Left(AudioMixer::kFadeFrames);
  EXPECT_TRUE(Silent(Left(200)));
}

TEST_F(AudioSourceTest, ChangingTheClipStopsThePlayingOne) {
  AudioSource* s = MakeSource();
  s->SetClip(Tone(5000));
  s->Play();
  // Assigning a clip stops the old one but does not start the new one.
  s->SetClip(Tone(5000, 0.1f));
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndADisabledSourceRefusesToPlay) {
  AudioSource* s = MakeSource();
  s->SetClip(Tone(5000));
  s->Play();
  s->SetEnabled(false);
  EXPECT_FALSE(s->IsPlaying());
  s->Play();
  s->PlayOneShot(Tone(100));
  EXPECT_FALSE(s->IsPlaying());
  // Play and PlayOneShot log one warning each.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "cannot play while disabled"), 2);
  Left(AudioMixer::kFadeFrames);
  EXPECT_TRUE(Silent(Left(100)));
}

TEST_F(AudioSourceTest, DestroyedSourceStopsContributing) {
  engine::SceneObject* o = t.world.CreateObject("speaker");
  AudioSource* s = o->AddComponent<AudioSource>();
  s->SetClip(Tone(48000));
  s->SetLoop(true);
  s->Play();
  s->PlayOneShot(Tone(48000));
  Left(100);
  t.world.Destroy(o);
  EXPECT_FALSE(Silent(Left(10))) << "a deferred destroy plays on until the end of the frame";
  // Carries out the deferred destroy, so neither o nor s may be used after this line. The voices
  // still fade out in the mixer without their source.
  t.Step();
  Left(AudioMixer::kFadeFrames);
  EXPECT_TRUE(Silent(Left(500)));
  EXPECT_EQ(mixer.PlayingVoiceCount(), 0);
  EXPECT_TRUE(audio.Sources().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenTheSourceIsEnabled) {
  const auto clip = Tone(5000);
  engine::SceneObject* on = t.world.CreateObject("on");
  engine::SceneObject* off = t.world.CreateObject("off");
  // On an inactive object the added components are not enabled yet, which leaves time to set the
  // clip and the flag before activation triggers playback.
  on->SetActive(false);
  off->SetActive(false);
  AudioSource* a = on->AddComponent<AudioSource>();
  AudioSource* b = off->AddComponent<AudioSource>();
  a->SetClip(clip);
  b->SetClip(clip);
  b->SetPlayOnAwake(false);
  EXPECT_TRUE(a->PlayOnAwake()) << "on by default";
  on->SetActive(true);
  off->SetActive(true);
  EXPECT_TRUE(a->IsPlaying());
  EXPECT_FALSE(b->IsPlaying());
  // Each enable plays again.
  a->Stop();
  // Play on awake follows each change to enabled, so the object has to go inactive first;
  // activating an active object would be no change.
  on->SetActive(false);
  on->SetActive(true);
  EXPECT_TRUE(a->IsPlaying());
}

TEST_F(AudioSourceTest, SourcesRegisterWhileEnabled) {
  AudioSource* a = MakeSource("a");
  AudioSource* b = MakeSource("b");
  EXPECT_EQ(audio.Sources(), (std::vector<AudioSource*>{a, b}));
  a->SetEnabled(false);
  EXPECT_EQ(audio.Sources(), (std::vector<AudioSource*>{b}));
  a->SetEnabled(true);
  // Sources are listed in the order in which they were enabled, so one that is enabled again moves
  // to the end.
  EXPECT_EQ(audio.Sources(), (std::vector<AudioSource*>{b, a}));
}

TEST_F(AudioSourceTest, FrameClockLetsHeadlessSoundsEndWithTime) {
  AudioSource* s = MakeSource();
  audio.SetFrameClock(true);
  // Nobody hears a headless run: a clip made on demand stays unmade.
  const auto clip =
      AudioClip::CreateOnDemand("unheard", 1, 48000, 4800, [] { return Tone(4800)->Data(); });
  s->PlayOneShot(clip);  // 0.1 s
  t.Step(5);             // 83 ms
  EXPECT_TRUE(s->IsPlaying());
  // Six steps cover 0.1 s, or 4800 frames at 48000 Hz, which is exactly the clip's length. The
  // clock therefore must not lose a fraction of a frame on the way, or the clip would still be
  // playing here.
  t.Step(1);  // 100 ms
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_FALSE(clip->IsReady());
  audio.SetFrameClock(false);
  s->PlayOneShot(clip);
  t.Step(10);
  EXPECT_TRUE(s->IsPlaying()) << "without the clock nothing advances";
  EXPECT_TRUE(clip->IsReady()) << "a device may pull the mix: the clip is made before it plays";
}

TEST_F(AudioSourceTest, PitchAppliesToMainVoiceAndOneShots) {
  const auto clip = Tone(400);
  AudioSource* s = MakeSource();
  s->SetPitch(2.0f);
  s->SetClip(clip);
  s->Play();
  s->PlayOneShot(clip);
  // At pitch 2 the 400 frames last 200 output frames. After 199 both voices have one frame left,
  // and two more take them past the end.
  Left(199);
  EXPECT_TRUE(s->IsPlaying());
  Left(2);
  EXPECT_FALSE(s->IsPlaying());
  // Values above the range are clamped to 4, not refused.
  s->SetPitch(9.0f);
  EXPECT_EQ(s->Pitch(), 4.0f);
}

}  // namespace
