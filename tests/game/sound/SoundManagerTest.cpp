/*
 * Drives SoundManager inside a test world and judges it by what its audio sources hold and what
 * the headless mix renders. Sound rows come from a JSON table parsed into SO_SoundData, whose
 * clips are the ones GameSounds makes, so clips can be compared by identity. Two clocks run
 * through the tests: Step moves game frames, which build the source bank and run the effect
 * spacing, while Peak renders audio frames, which move playback on. SoundScene gives a test its
 * own world and manager; the parsed table is shared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/core/World.hpp"
#include "game/core/GameTrace.hpp"
#include "game/sound/GameSounds.hpp"
#include "game/sound/SoundManager.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// Rows 3 to 6 exist so that a random draw outside 3..5 would show.
constexpr const char* kTable = R"({
  "SoundData_BGM": [
    {"index": 1, "clip": "bgm_calm", "Volume": 0.2, "memo": "field"},
    {"index": 2, "clip": "upgrade"}
  ],
  "SoundData_SE": [
    {"index": 1, "clip": "pickaxe_hit", "Volume": 0.5},
    {"index": 1, "clip": "laser", "memo": "shadowed by the row above"},
    {"index": 2, "clip": "laser"},
    {"index": 3, "clip": "item_get"},
    {"index": 4, "clip": "enhance"},
    {"index": 5, "clip": "upgrade"},
    {"index": 6, "clip": "button"},
    {"index": 10, "clip": "item_get", "Volume": 0.8}
  ]
})";

// Parsed on the first call and then shared, which works because the table is const. A static whose
// initialiser throws is tried again at the next call, so a broken kTable fails each test that asks
// for it.
std::shared_ptr<const SO_SoundData> Table() {
  static const auto table = std::make_shared<const SO_SoundData>(
      Assets::LoadText<SO_SoundData>(kTable, "SO_SoundData.json"));
  return table;
}

// The scene's sound object: mixer linked while building, bank made on the first frame.
struct SoundScene {
  TestWorld t;
  SoundManager* sound = nullptr;

  // What the manager needs for its first frame is set inside BuildScene, since the Step below
  // builds the bank. Pass false to stop before that frame. The volumes are percentages: 50 plays
  // music at 0.5, and 80 scales an effect row of 0.5 to 0.4.
  explicit SoundScene(bool startFrame = true) {
    t.world.BuildScene([&](World& w) {
      SceneObject* o = w.CreateObject("Sound");
      sound = o->AddComponent<SoundManager>();
      sound->Volume_BGM = 50;
      sound->Volume_Sound = 80;
      sound->mSO_SoundData = Table();
      sound->SetupMixer(w);
    });
    if (startFrame) t.Step();
  }

  AudioMixer& Mixer() { return t.world.Service<AudioSystem>().Mixer(); }

  // Slots can still be empty before the first frame, hence the null check; an empty slot counts as
  // silent.
  int PlayingEffects() const {
    return static_cast<int>(std::count_if(sound->SEsources.begin(), sound->SEsources.end(),
                                          [](const auto& s) { return s && s->IsPlaying(); }));
  }

  // Peak of the next `frames` frames of the headless mix.
  float Peak(int frames) {
    // Rendering moves playback on, so tests also call this just to let sound time pass and ignore
    // the result. Absolute values make negative swings count, and a buffer of zeros gives exactly
    // 0.
    std::vector<float> buffer;
    t.world.Service<AudioSystem>().RenderInto(buffer, frames);
    float peak = 0.0f;
    for (float s : buffer) peak = std::max(peak, std::abs(s));
    return peak;
  }
};

}  // namespace

// Index 1 appears twice among the effects: both rows are kept, which makes eight, and the lookup
// returns pickaxe_hit at 0.5 because it comes first. An index without a row gives null in either
// list.
TEST(SO_SoundData, ReadsRowsAndFindsTheFirstMatch) {
  const auto table = Table();
  ASSERT_EQ(table->SoundData_SE.size(), 8u);
  const SoundElement* hit = table->Get_SoundData_SE(1);
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->clip, GameSounds::Get("pickaxe_hit"));
  EXPECT_FLOAT_EQ(hit->Volume, 0.5f);
  EXPECT_FLOAT_EQ(table->Get_SoundData_SE(2)->Volume, 1.0f);  // default
  EXPECT_EQ(table->Get_SoundData_BGM(1)->memo, "field");
  EXPECT_EQ(table->Get_SoundData_SE(7), nullptr);
  EXPECT_EQ(table->Get_SoundData_BGM(3), nullptr);
  // One buffer per clip name, however many rows use it.
  EXPECT_EQ(table->Get_SoundData_SE(3)->clip, table->Get_SoundData_SE(10)->clip);
}

// Row numbers in the messages are array positions from 0, not the index field: the row with index
// 2 and clip kaboom is reported as /SoundData_SE/1/clip.
TEST(SO_SoundData, BadRowsNameTheFileAndPath) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {R"({"SoundData_BGM": [], "SoundData_SE": [{"index": 1, "clip": "pickaxe_hit"},
          {"index": 2, "clip": "kaboom"}]})",
       "SO_SoundData.json: /SoundData_SE/1/clip: unknown value 'kaboom'"},
      {R"({"SoundData_BGM": [{"index": 1}], "SoundData_SE": []})",
       "SO_SoundData.json: /SoundData_BGM/0: missing required field 'clip'"},
      {R"({"SoundData_BGM": [], "SoundData_SE": [{"index": 1, "clip": "laser", "Volume": 1.5}]})",
       "SO_SoundData.json: /SoundData_SE/0/Volume: expected a number from 0 to 1, got 1.5"},
      {R"({"SoundData_BGM": []})", "missing required field 'SoundData_SE'"},
  };
  for (const Case& c : cases) {
    try {
      Assets::LoadText<SO_SoundData>(c.json, "SO_SoundData.json");
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const AssetError& e) {
      // A substring match, because the last case leaves out the file name prefix.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

// Both bounds belong to the range. With even draws, the chance that 300 of them miss one given row
// is (2/3)^300, so a missing value means a wrong range and not bad luck.
TEST(SO_SoundData, RandomRowCoversBothEnds) {
  TestWorld t;
  std::set<int> seen;
  for (int i = 0; i < 300; ++i) {
    const SoundElement* row = Table()->Get_SoundData_SE_Random(3, 5);
    ASSERT_NE(row, nullptr);
    seen.insert(row->index);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
  // The table has no row 7, and a draw that finds no row gives null.
  EXPECT_EQ(Table()->Get_SoundData_SE_Random(7, 7), nullptr);
}

// Asking twice has to hand back the same clip, not an equal copy; other tests here rely on that
// when they compare clips.
TEST(GameSounds, EveryNameMakesAClip) {
  for (std::string_view name : GameSounds::Names()) {
    const auto clip = GameSounds::Get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_GT(clip->Frames(), 0) << name;
    EXPECT_EQ(GameSounds::Get(name), clip) << name;  // cached
  }
  EXPECT_EQ(GameSounds::Get("nope"), nullptr);
}

TEST(SoundManager, FirstFrameBuildsTheBankOnTheMixerGroups) {
  SoundScene s(false);
  EXPECT_FALSE(s.sound->setting_SE);
  s.sound->PlaySE(1, true);  // no bank yet: dropped
  EXPECT_FALSE(s.sound->isSEPlayed);

  s.t.Step();
  EXPECT_TRUE(s.sound->setting_BGM);
  EXPECT_TRUE(s.sound->setting_SE);
  ASSERT_TRUE(s.sound->BGMsource);
  EXPECT_TRUE(s.sound->BGMsource->Loop());
  EXPECT_EQ(s.sound->BGMsource->OutputAudioMixerGroup(), s.Mixer().FindGroup("BGM"));
  for (const auto& source : s.sound->SEsources) {
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->Loop());
    EXPECT_EQ(source->OutputAudioMixerGroup(), s.Mixer().FindGroup("SE"));
  }
  // One music source plus sixteen effect sources, all on the manager's own object.
  EXPECT_EQ(s.sound->GetSceneObject().GetComponents<AudioSource>().size(), 17u);
  EXPECT_TRUE(s.sound->GetSceneObject().KeepOnLoad());
  EXPECT_EQ(SoundManager::Inst(), s.sound);
}

// The first manager stays the instance. The later one removes only its component, so its object
// can still be queried, and it must leave no audio sources there.
TEST(SoundManager, SecondManagerRemovesItselfWithoutABank) {
  SoundScene s;
  SceneObject* other = s.t.world.CreateObject("Sound (later scene)");
  other->AddComponent<SoundManager>();
  s.t.Step(2);
  EXPECT_EQ(SoundManager::Inst(), s.sound);
  EXPECT_EQ(other->GetComponent<SoundManager>(), nullptr);
  EXPECT_TRUE(other->GetComponents<AudioSource>().empty());
}

TEST(SoundManager, RateLimitDropsOnlyUnforcedEffects) {
  // (frames after the first effect, forced) -> a second effect plays.
  struct Case {
    int frames;
    bool force;
    bool plays;
  };
  // The spacing ends somewhere after 5 frames and by 7; the cases leave 6 open.
  const Case cases[] = {
      {0, false, false}, {5, false, false}, {7, false, true},
      {0, true, true},   {5, true, true},   {7, true, true},
  };
  for (const Case& c : cases) {
    // A new scene for each case, so neither the timer nor a playing source carries over.
    SoundScene s;
    s.sound->PlaySE(1, false);
    ASSERT_EQ(s.PlayingEffects(), 1);
    s.t.Step(c.frames);
    s.sound->PlaySE(2, c.force);
    EXPECT_EQ(s.PlayingEffects(), c.plays ? 2 : 1) << c.frames << " frames, force " << c.force;
  }
}

// If the forced effect restarted the timer, only 3 frames would have passed at the last call and
// it would be dropped, as even 5 are too few. It has to play, so the spacing counts from the first
// effect.
TEST(SoundManager, ForcedEffectsDoNotExtendTheSpacing) {
  SoundScene s;
  s.sound->PlaySE(1, false);
  s.t.Step(4);
  s.sound->PlaySE(2, true);  // inside the window: plays, the timer keeps running
  s.t.Step(3);               // 7 frames since the first effect
  s.sound->PlaySE(3, false);
  EXPECT_EQ(s.PlayingEffects(), 3);
}

// The spacing starts even when the row lookup fails: an unknown index plays nothing, yet blocks
// the next unforced effect in the same frame.
TEST(SoundManager, MissingRowStillSetsTheRateLimit) {
  SoundScene s;
  s.sound->PlaySE(999, false);
  EXPECT_TRUE(s.sound->isSEPlayed);
  EXPECT_EQ(s.PlayingEffects(), 0);
  s.sound->PlaySE(1, false);
  EXPECT_EQ(s.PlayingEffects(), 0);
}

// Forcing skips the spacing, so sixteen calls in one frame fill the bank. The seventeenth is
// dropped although forced: it takes no source from an effect that is still playing.
TEST(SoundManager, FullBankDropsTheEffectUntilASourceFrees) {
  SoundScene s;
  for (int i = 0; i < SoundManager::kSESourceCount; ++i) s.sound->PlaySE(1, true);
  ASSERT_EQ(s.PlayingEffects(), 16);
  // Counted in the mixer too, since an extra voice there would not show in the count of playing
  // sources.
  const int voices = s.Mixer().PlayingVoiceCount();
  s.sound->PlaySE(2, true);
  EXPECT_EQ(s.PlayingEffects(), 16);
  EXPECT_EQ(s.Mixer().PlayingVoiceCount(), voices);
  for (const auto& source : s.sound->SEsources) {
    EXPECT_EQ(source->Clip(), GameSounds::Get("pickaxe_hit"));  // nothing was replaced
  }

  // Once the hits have sounded out, the bank takes effects again.
  s.Peak(static_cast<int>(GameSounds::Get("pickaxe_hit")->Length() * s.Mixer().SampleRate()) +
         4800);
  // The render above covers the clip's length plus 4800 frames of slack, so rounding cannot leave
  // a hit unfinished.
  EXPECT_EQ(s.PlayingEffects(), 0);
  s.sound->PlaySE(2, true);
  EXPECT_EQ(s.PlayingEffects(), 1);
  EXPECT_EQ(s.sound->SEsources[0]->Clip(), GameSounds::Get("laser"));
}

TEST(SoundManager, EffectVolumeIsRowTimesSetting) {
  SoundScene s;
  s.sound->PlaySE(1, true);   // row 0.5 x 80 %
  s.sound->PlaySE(10, true);  // row 0.8 x 80 %
  // The second effect sits in slot 1 because slot 0 is still playing the first.
  EXPECT_FLOAT_EQ(s.sound->SEsources[0]->Volume(), 0.4f);
  EXPECT_FLOAT_EQ(s.sound->SEsources[1]->Volume(), 0.64f);
}

// Force overrides the spacing but not the switch.
TEST(SoundManager, SwitchedOffEffectsIgnoreRequests) {
  SoundScene s;
  s.sound->StateChange_SE(false);
  s.sound->PlaySE(1, true);
  EXPECT_EQ(s.PlayingEffects(), 0);
  EXPECT_FALSE(s.sound->isSEPlayed);  // ignored before the spacing is touched
  s.sound->StateChange_SE(true);
  s.sound->PlaySE(1, true);
  EXPECT_EQ(s.PlayingEffects(), 1);
}

TEST(SoundManager, PlayBGMOfThePlayingTrackKeepsItGoing) {
  SoundScene s;
  s.sound->PlayBGM(1);
  // One reference serves the whole test, because a track change swaps the clip on the same source.
  AudioSource& music = *s.sound->BGMsource;
  EXPECT_EQ(music.Clip(), GameSounds::Get("bgm_calm"));
  EXPECT_FLOAT_EQ(music.Volume(), 0.5f);  // the percent setting; the row's 0.2 is for effects
  s.Peak(24000);
  const float playedFor = music.Time();
  // Without real progress here, the unchanged time below would prove nothing. At 48 kHz, 24000
  // frames are 0.5 s.
  ASSERT_GT(playedFor, 0.4f);

  s.sound->PlayBGM(1);
  EXPECT_FLOAT_EQ(music.Time(), playedFor);
  EXPECT_EQ(s.sound->selectBGM, 1);

  s.sound->PlayBGM(2);
  EXPECT_EQ(music.Clip(), GameSounds::Get("upgrade"));
  EXPECT_EQ(s.sound->soundData_BGM.index, 2);
  EXPECT_FLOAT_EQ(music.Time(), 0.0f);

  s.sound->PlayBGM(9);  // no row: remembered, nothing changes
  EXPECT_EQ(s.sound->selectBGM, 9);
  EXPECT_EQ(music.Clip(), GameSounds::Get("upgrade"));

  s.sound->StopBGM();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_EQ(music.Clip(), nullptr);
  s.sound->PlayBGM(2);  // a stopped track starts again
  EXPECT_TRUE(music.IsPlaying());
}

// An effect asked for this early is dropped, but a music request is remembered and started once
// the first frame has made the source.
TEST(SoundManager, MusicAskedForWhileBuildingStartsOnTheFirstFrame) {
  SoundScene s(false);
  s.sound->PlayBGM(1);
  s.t.Step();
  ASSERT_TRUE(s.sound->BGMsource);
  EXPECT_TRUE(s.sound->BGMsource->IsPlaying());
  EXPECT_EQ(s.sound->BGMsource->Clip(), GameSounds::Get("bgm_calm"));
}

TEST(SoundManager, MuteSwitchesSilenceTheirGroupThroughTheMixer) {
  SoundScene s;
  s.sound->PlayBGM(1);
  // A volume change fades in the mixer, so the tests render twice the fade length before they
  // demand silence.
  const int settle = AudioMixer::kFadeFrames * 2;
  ASSERT_GT(s.Peak(2048), 0.01f);

  s.sound->StateChange_BGM(false);
  float db = 0.0f;
  ASSERT_TRUE(s.Mixer().GetFloat("Volume_BGM", db));
  EXPECT_FLOAT_EQ(db, -80.0f);
  EXPECT_FALSE(s.sound->setting_BGM);
  s.Peak(settle);
  // Exactly zero, not merely quiet: -80 dB as a plain gain is 0.0001 and would leave small samples
  // behind.
  EXPECT_EQ(s.Peak(4096), 0.0f);
  EXPECT_TRUE(s.sound->BGMsource->IsPlaying());  // muted, not stopped

  // Effects still come through while music is off.
  s.sound->PlaySE(1, true);
  EXPECT_GT(s.Peak(2048), 0.01f);

  // Music is still off here, so muting the effects has to silence the whole mix.
  s.sound->StateChange_SE(false);
  ASSERT_TRUE(s.Mixer().GetFloat("Volume_SE", db));
  EXPECT_FLOAT_EQ(db, -80.0f);
  s.Peak(settle);
  EXPECT_EQ(s.Peak(4096), 0.0f);

  s.sound->StateChange_BGM(true);
  ASSERT_TRUE(s.Mixer().GetFloat("Volume_BGM", db));
  // The variable still held -80 from the effects group, so the 0 has to come from this read; 0 dB
  // is a gain of 1.
  EXPECT_FLOAT_EQ(db, 0.0f);
  s.Peak(settle);
  EXPECT_GT(s.Peak(4096), 0.01f);
}

// SetupMixer is not called while building, so by the end of the first frame the manager has to
// have the groups made and its own link to them filled in.
TEST(SoundManager, ManagerWithoutALinkedMixerSetsUpTheStandardOne) {
  TestWorld t;
  SoundManager* sound = nullptr;
  t.world.BuildScene([&](World& w) {
    sound = w.CreateObject("Sound")->AddComponent<SoundManager>();
    sound->mSO_SoundData = Table();
  });
  t.Step();
  AudioMixer& mixer = t.world.Service<AudioSystem>().Mixer();
  ASSERT_NE(mixer.FindGroup("SE"), nullptr);
  EXPECT_EQ(sound->_AudioMixerGroup_SE, mixer.FindGroup("SE"));
  EXPECT_EQ(sound->SEsources[0]->OutputAudioMixerGroup(), mixer.FindGroup("SE"));
  float db = 1.0f;
  // Only the parameter's existence is checked, not its value; the mute switches work through it.
  EXPECT_TRUE(mixer.GetFloat("Volume_SE", db));
}

// Each request leaves one line, played or not. The first two fall in the same frame, so the second
// is stopped by the spacing; the third is forced past it and fails for want of a row.
TEST(SoundManager, TracesEveryRequest) {
  SoundScene s;
  const std::string path = testing_support::TempPath("sound_trace", ".jsonl");
  ASSERT_TRUE(GameTrace::Open(path));
  s.sound->PlaySE(1, false);
  s.sound->PlaySE(2, false);  // rate-limited
  s.sound->PlaySE(77, true);  // no row
  // Closed before the file is read back, so that no line is still on its way to it.
  GameTrace::Close();

  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find(R"("event":"sound","index":1,"played":true)"), std::string::npos)
      << lines[0];
  EXPECT_NE(lines[1].find(R"("event":"sound","index":2,"played":false)"), std::string::npos)
      << lines[1];
  EXPECT_NE(lines[2].find(R"("event":"sound","index":77,"played":false)"), std::string::npos)
      << lines[2];
}
