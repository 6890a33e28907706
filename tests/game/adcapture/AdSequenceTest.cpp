// The capture sequences in their real scenes, AdCapture_1 and AdCapture_2,
// built from the shipped data and driven by injected keys and taps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/input/KeyCodeNames.hpp"
#include "game/adcapture/AdSequence1.hpp"
#include "game/adcapture/AdSequence2.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/BlockManager.hpp"
#include "game/scenes/AdCaptureScene.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UI_UpgradeManager.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/flow/FingerUI.hpp"
#include "zubkit/toolkit/Data.hpp"

using namespace engine;
using namespace game;

namespace {

// Loads one capture scene and wraps the lookups the tests share. Button and Panel go through the
// sequence on each call, so they can be used only while it exists.
class CaptureScene {
 public:
  explicit CaptureScene(int sequence) {
    t.world.SetScreenSize({1080, 1920});
    t.world.Service<AudioSystem>().SetFrameClock(true);
    // The scenes must be registered before one can be loaded by name.
    AdCaptureScene::AddTo(t.world.GetScenes());
    t.world.GetScenes().LoadSceneNow(
        std::string(sequence == 1 ? AdCaptureScene::kName1 : AdCaptureScene::kName2));
    // Both sequences derive from this base, so one lookup serves either scene.
    this->sequence = t.world.FindObjectOfType<AdSequenceBase>();
  }
  // The scene switched the loaded global asset to capture mode: forget it.
  ~CaptureScene() { Zubkit::Data::Unload(); }
  // Past the first frame and the starting items.
  void Settle() { t.StepSeconds(0.2f); }

  // Returns -1 when no counter shows the item, so a missing counter cannot pass for a count of 0.
  int Total(int itemIndex) {
    for (UI_ItemCount* c : t.world.FindObjectsOfType<UI_ItemCount>()) {
      if (c->itemIndex == itemIndex) return c->currentCount;
    }
    return -1;
  }
  SceneObject& Button() { return *sequence->obj_upgradeButton.Get(); }
  float ButtonScale() { return Button().GetTransform().LocalScale().x; }
  UI_UpgradeManager& Panel() { return *sequence->ui_UpgradeManager.Get(); }
  bool PanelOpen() { return Panel().GetSceneObject().ActiveSelf(); }
  int ParamIndex() { return GameWatcher::Inst()->selectGameParam()->index; }
  bool HubReady() { return UpdateManager::Inst()->IsUpdateReady(); }
  // Slots in the block list can be empty, and dead blocks stay out of the count.
  int LiveChests() {
    int n = 0;
    for (const auto& b : BlockManager::Inst()->list_block) {
      if (b && b->BlockType() == BlockType::TreasureChest && b->isAlive()) ++n;
    }
    return n;
  }
  // The keys all go down before a single step, so one frame sees them together. The release takes
  // a second step, which lets the same key be pressed again later.
  void Press(std::initializer_list<KeyCode> keys) {
    for (KeyCode k : keys) t.KeyDown(k);
    t.Step();
    for (KeyCode k : keys) t.KeyUp(k);
    t.Step();
  }
  // World positions on this canvas are screen pixels, so the button's position can be tapped as it
  // is.
  void TapButton() {
    const Vector3 p = Button().GetTransform().Position();
    t.Tap({p.x, p.y});
  }

  testing_support::TestWorld t;
  AdSequenceBase* sequence = nullptr;
};

// The values that differ between the sequences at the start: the count of item 3 and the number of
// upgrades added.
struct StartCase {
  int sequence;
  int blueOre;
  int upgradeAddCount;
};

class AdSequenceStartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(AdSequenceStartTest, HidesTheButtonThenHandsOutTheStartingItemsAfter100Ms) {
  const StartCase c = GetParam();
  CaptureScene s(c.sequence);
  ASSERT_NE(s.sequence, nullptr);
  s.t.Step();
  EXPECT_FALSE(s.Button().ActiveSelf());
  EXPECT_EQ(s.Total(1), 0);
  // 100 ms after the first frame at 60 fps: six more frames.
  s.t.Step(5);
  EXPECT_EQ(s.Total(1), 0);
  // Five frames are about 83 ms, still too early; the sixth reaches 100 ms.
  s.t.Step();
  EXPECT_EQ(s.Total(1), 157);
  EXPECT_EQ(s.Total(2), 15);
  EXPECT_EQ(s.Total(3), c.blueOre);
  EXPECT_EQ(s.Panel().UpgradeAddCount(), c.upgradeAddCount);
  // The capture runs switch the global asset to capture mode, in memory only,
  // so the finger overlay stays up.
  EXPECT_EQ(Zubkit::Data::Templates().gameMode, Zubkit::GameMode::Capture);
  ASSERT_NE(Zubkit::FingerUI::Inst(), nullptr);
  EXPECT_TRUE(Zubkit::FingerUI::Inst()->GetSceneObject().ActiveInHierarchy());
  EXPECT_EQ(s.t.CountLogs(LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(BothSequences, AdSequenceStartTest,
                         ::testing::Values(StartCase{1, 0, 2}, StartCase{2, 1, 1}),
                         [](const auto& info) {
                           return "AdSequence" + std::to_string(info.param.sequence);
                         });

// What one key does, from a settled scene with the panel open on parameter
// set 0 and the hub paused, so every action shows.
struct KeyCase {
  // Each flag is a difference from the prepared state: button hidden, panel open, hub paused.
  int sequence;
  KeyCode key;
  bool showsButton;
  int paramIndex;  // after the key
  bool closesPanel;
  bool resumesHub;
  int chestsAdded;
};

class AdSequenceKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AdSequenceKeyTest, RunsTheKeysAction) {
  const KeyCase c = GetParam();
  CaptureScene s(c.sequence);
  s.Settle();
  s.Panel().Init();
  UpdateManager::Inst()->SetUpdateReady(false);
  // Counted beforehand because the scene may already hold chests; only the difference is checked.
  const int chests = s.LiveChests();

  s.Press({c.key});
  EXPECT_EQ(s.Button().ActiveSelf(), c.showsButton);
  EXPECT_EQ(s.ParamIndex(), c.paramIndex);
  EXPECT_EQ(s.PanelOpen(), !c.closesPanel);
  EXPECT_EQ(s.HubReady(), c.resumesHub);
  EXPECT_EQ(s.LiveChests(), chests + c.chestsAdded);
}

// In the first sequence E, R and T change none of the checked values. In the second, E shows the
// button as Q does, R picks set 2 and T adds a chest. W picks set 1 in both but resumes the hub
// only in the second.
INSTANTIATE_TEST_SUITE_P(
    Table, AdSequenceKeyTest,
    ::testing::Values(
        // sequence, key, shows button, param, closes panel, resumes hub, chests
        KeyCase{1, KeyCode::Q, true, 0, false, false, 0},
        KeyCase{1, KeyCode::W, false, 1, true, false, 0},
        KeyCase{1, KeyCode::E, false, 0, false, false, 0},
        KeyCase{1, KeyCode::R, false, 0, false, false, 0},
        KeyCase{1, KeyCode::T, false, 0, false, false, 0},
        KeyCase{2, KeyCode::Q, true, 0, false, false, 0},
        KeyCase{2, KeyCode::W, false, 1, true, true, 0},
        KeyCase{2, KeyCode::E, true, 0, false, false, 0},
        KeyCase{2, KeyCode::R, false, 2, true, true, 0},
        KeyCase{2, KeyCode::T, false, 0, false, false, 1}),
    [](const ::testing::TestParamInfo<KeyCase>& info) {
      // GoogleTest needs unique case names, and the same keys appear for both sequences, so the
      // name joins the two.
      return "AdSequence" + std::to_string(info.param.sequence) + "_" +
             std::string(KeyCodeName(info.param.key));
    });

TEST(AdSequenceTest, OnlyTheFirstKeyOfAFrameRuns) {
  CaptureScene s(2);
  s.Settle();
  s.Panel().Init();
  // Q wins over W: the button shows, the panel stays open on set 0.
  s.Press({KeyCode::W, KeyCode::Q});
  // Had W run as well, the panel would be closed and the set would be 1, so these checks rule out
  // both a wrong winner and a double run.
  EXPECT_TRUE(s.Button().ActiveSelf());
  EXPECT_TRUE(s.PanelOpen());
  EXPECT_EQ(s.ParamIndex(), 0);
}

TEST(AdSequenceTest, TheKeysOrderDecidesNotTheOrderTheyWentDownIn) {
  CaptureScene s(1);
  s.Settle();
  s.Panel().Init();
  // E goes down first but W must run. E has no visible effect in this sequence, so the closed
  // panel and set 1 can only come from W.
  s.Press({KeyCode::E, KeyCode::W});
  EXPECT_FALSE(s.PanelOpen());
  EXPECT_EQ(s.ParamIndex(), 1);
}

TEST(AdSequenceTest, ShowGrowsTheButtonWithOvershootAndAClickShrinksItAway) {
  CaptureScene s(1);
  s.Settle();
  s.Press({KeyCode::Q});
  // OutBack passes one before it settles there.
  float peak = 0.0f;
  // The overshoot lies inside the animation, so the scale is sampled on each of 30 frames, half a
  // second in all; the end value alone would miss it.
  for (int i = 0; i < 30; ++i) {
    s.t.Step();
    peak = std::max(peak, s.ButtonScale());
  }
  EXPECT_GT(peak, 1.02f);
  EXPECT_FLOAT_EQ(s.ButtonScale(), 1.0f);

  s.TapButton();
  EXPECT_TRUE(s.PanelOpen());
  s.t.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(s.ButtonScale(), 0.0f);
  // The hide only scales the button to zero. The object stays active, so ActiveSelf does not tell
  // whether it can be seen.
  EXPECT_TRUE(s.Button().ActiveSelf());
}

TEST(AdSequenceTest, AShowDuringTheHideReplacesItAndThePressLookScalesOnlyTheChild) {
  CaptureScene s(1);
  s.Settle();
  s.Press({KeyCode::Q});
  // Waits for the show to finish, so that the scale is a steady 1 before the press.
  s.t.StepSeconds(0.6f);
  SceneObject* visual = &s.Button().GetTransform().GetChild(0)->GetSceneObject();
  ASSERT_NE(visual, nullptr);
  // Held down, the look presses the visual child; the button keeps its scale.
  const Vector3 p = s.Button().GetTransform().Position();
  s.t.PointerDown({p.x, p.y});
  s.t.StepSeconds(0.2f);
  EXPECT_LT(visual->GetTransform().LocalScale().x, 0.95f);
  EXPECT_FLOAT_EQ(s.ButtonScale(), 1.0f);
  // Releasing over the button completes the click, which opens the panel and starts the hide.
  s.t.PointerUp({p.x, p.y});
  s.t.Step();
  ASSERT_TRUE(s.PanelOpen());
  // Half way through the hide, a show takes over: the button ends at one.
  s.t.StepSeconds(0.25f);
  s.Press({KeyCode::Q});
  s.t.StepSeconds(0.6f);
  // If the earlier hide were still running beside the show, it would pull the scale towards zero.
  EXPECT_FLOAT_EQ(s.ButtonScale(), 1.0f);
}

struct ClickCase {
  int sequence;
  bool hubAfterClick;
};

class AdSequenceClickTest : public ::testing::TestWithParam<ClickCase> {};

TEST_P(AdSequenceClickTest, TheClickOpensThePanelAndPausesTheHubOnlyInTheSecond) {
  const ClickCase c = GetParam();
  CaptureScene s(c.sequence);
  s.Settle();
  s.Press({KeyCode::Q});
  s.t.StepSeconds(0.6f);
  // The hub must be running before the tap, or a paused hub afterwards would prove nothing about
  // the click.
  ASSERT_TRUE(s.HubReady());
  s.TapButton();
  EXPECT_TRUE(s.PanelOpen());
  EXPECT_EQ(s.HubReady(), c.hubAfterClick);
}

INSTANTIATE_TEST_SUITE_P(BothSequences, AdSequenceClickTest,
                         ::testing::Values(ClickCase{1, true}, ClickCase{2, false}),
                         [](const auto& info) {
                           return "AdSequence" + std::to_string(info.param.sequence);
                         });

TEST(AdSequenceTest, TheClickListenerEndsWithTheSequence) {
  CaptureScene s(2);
  s.Settle();
  s.Press({KeyCode::Q});
  s.t.StepSeconds(0.6f);
  // The position and the panel are fetched now because both are reached through the sequence,
  // which is destroyed next.
  const Vector3 p = s.Button().GetTransform().Position();
  SceneObject& panel = s.Panel().GetSceneObject();
  // Only the sequence's object goes; the panel remains to be checked. The pointer is cleared
  // because it would dangle.
  s.t.world.DestroyImmediate(&s.sequence->GetSceneObject());
  s.sequence = nullptr;
  s.t.Tap({p.x, p.y});
  // The second sequence is used because its click both opens the panel and pauses the hub, so a
  // listener left behind would show in either check.
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(s.HubReady());
}

TEST(AdSequenceTest, RIsASequenceKeyNotADebugRetry) {
  CaptureScene s(2);
  s.Settle();
  SceneObject* button = &s.Button();
  s.Press({KeyCode::R});
  // Extra frames give a reload that waits for a later frame the chance to happen.
  s.t.Step(3);
  // Same scene, same objects: nothing reloaded it.
  EXPECT_EQ(s.t.world.FindObjectOfType<AdSequence2>(), s.sequence);
  // A reload would build a new button, while set 2 shows that R did reach the sequence.
  EXPECT_EQ(&s.Button(), button);
  EXPECT_EQ(s.ParamIndex(), 2);
}

}  // namespace
