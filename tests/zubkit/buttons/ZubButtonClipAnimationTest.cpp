#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/StateBehaviour.hpp"
#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButtonClipAnimation.hpp"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using zub_test::ButtonScene;
using zub_test::Ev;
using Zubkit::ZubButton;
using Zubkit::ZubButtonClipAnimation;

// Logs the name of every state it sees entered.
class EnterLog : public engine::StateBehaviour {
 public:
  explicit EnterLog(std::vector<std::string>& log) : log_(log) {}
  void OnStateEnter(engine::ClipAnimator&, const std::string& name) override {
    log_.push_back(name);
  }

 private:
  std::vector<std::string>& log_;
};

std::shared_ptr<const engine::AnimationClip> Clip(const std::string& name) {
  return std::make_shared<engine::AnimationClip>(name, 0.1f);
}

class ZubButtonClipAnimationTest : public ::testing::Test {
 protected:
  // A button whose animator has a clip for every state, each logging its entry.
  void Build(Ev mask) {
    button = s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton&) {
      player = o.AddComponent<engine::ClipAnimator>();
      player->SetPlayAutomatically(false);
      auto hook = std::make_shared<EnterLog>(played);
      for (Ev ev : Zubkit::kButtonAnimationEvents) {
        player->AddState(Zubkit::ToString(ev), Clip(Zubkit::ToString(ev)));
        player->AddBehaviour(Zubkit::ToString(ev), hook);
      }
      clips = o.AddComponent<ZubButtonClipAnimation>();
      clips->ClipPlayer = player;
      clips->ButtonAnimationEvents = mask;
    });
  }

  // Before the scene: the world's teardown still plays clips.
  std::vector<std::string> played;
  ButtonScene s;
  ZubButton* button = nullptr;
  engine::ClipAnimator* player = nullptr;
  ZubButtonClipAnimation* clips = nullptr;
};

TEST_F(ZubButtonClipAnimationTest, OnlyStatesInTheMaskPlay) {
  Build(Ev::Down | Ev::Click);
  EXPECT_THAT(played, IsEmpty());  // neither First nor Idle has a clip here
  s.Move(ButtonScene::kCentre);
  EXPECT_THAT(played, IsEmpty());  // hover plays nothing
  s.Down(ButtonScene::kCentre);
  EXPECT_THAT(played, ElementsAre("Down"));
  EXPECT_TRUE(player->IsPlaying("Down"));
  s.Up(ButtonScene::kCentre);
  EXPECT_THAT(played, ElementsAre("Down", "Click"));
}

TEST_F(ZubButtonClipAnimationTest, TheEnterAnimationPlaysFirstThenItsState) {
  Build(Ev::First | Ev::Idle | Ev::Disable);
  EXPECT_THAT(played, ElementsAre("First", "Idle"));
  button->SetEnabled(false);
  EXPECT_THAT(played, ElementsAre("First", "Idle", "First", "Disable"));
  EXPECT_EQ(player->CurrentStateName(), "Disable");
}

TEST_F(ZubButtonClipAnimationTest, SwitchSignalsPlayTheirClips) {
  Build(Ev::ON | Ev::OFF);
  button->SendEvent_ON_OFF(true);
  button->SendEvent_ON_OFF(false);
  EXPECT_THAT(played, ElementsAre("ON", "OFF"));
}

TEST_F(ZubButtonClipAnimationTest, AValueWithABitOutsideTheMaskPlaysNothing) {
  Build(Ev::Idle);
  played.clear();
  clips->OnEventSend(Ev::Idle | Ev::Hover);
  EXPECT_THAT(played, IsEmpty());
  clips->OnEventSend(Ev::Idle);
  EXPECT_THAT(played, ElementsAre("Idle"));
}

TEST_F(ZubButtonClipAnimationTest, WithoutAPlayerNothingHappens) {
  Build(Ev::Down);
  clips->ClipPlayer = nullptr;
  s.Down(ButtonScene::kCentre);
  EXPECT_THAT(played, IsEmpty());
  clips->ResetClipStates();
  EXPECT_EQ(player->StateCount(), 9);
}

TEST_F(ZubButtonClipAnimationTest, ResetTakesTheObjectsAnimatorOrAddsOne) {
  Build(Ev::Down);
  clips->ClipPlayer = nullptr;
  clips->Reset();
  EXPECT_EQ(clips->ClipPlayer.Get(), player);

  ButtonScene bare;
  ZubButtonClipAnimation* added = nullptr;
  bare.AddButton("bare", {0, 0}, {100, 100}, [&](engine::SceneObject& o, ZubButton&) {
    added = o.AddComponent<ZubButtonClipAnimation>();
  });
  EXPECT_EQ(added->ClipPlayer.Get(), nullptr);
  added->Reset();
  ASSERT_NE(added->ClipPlayer.Get(), nullptr);
  EXPECT_EQ(added->ClipPlayer.Get(), added->GetSceneObject().GetComponent<engine::ClipAnimator>());
}

// --- The animator Reset adds ----------------------------------------------------------

struct ResetEntryCase {
  const char* name;
  bool startEnabled;
  bool reshow;  // deactivated and activated again once built
  std::vector<std::string> played;
  std::string settled;
};
void PrintTo(const ResetEntryCase& c, std::ostream* os) { *os << c.name; }

class ZubButtonClipResetEntryTest : public ::testing::TestWithParam<ResetEntryCase> {};

// The added animator comes after the button, so it is enabled after the enter
// animation: were it to play its default ("First", the first state) then, the
// look would end there.
TEST_P(ZubButtonClipResetEntryTest, TheEntryEndsInTheButtonsStateNotTheDefault) {
  const ResetEntryCase& c = GetParam();
  std::vector<std::string> played;  // before the scene, whose teardown still plays clips
  ButtonScene s;
  engine::ClipAnimator* player = nullptr;
  ZubButton* button =
      s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton& b) {
        b.SetEnabled(c.startEnabled);
        auto* clips = o.AddComponent<ZubButtonClipAnimation>();
        clips->Reset();
        player = clips->ClipPlayer.Get();
        auto hook = std::make_shared<EnterLog>(played);
        for (Ev ev : Zubkit::kButtonAnimationEvents) {
          player->AddState(Zubkit::ToString(ev), Clip(Zubkit::ToString(ev)));
          player->AddBehaviour(Zubkit::ToString(ev), hook);
        }
        clips->ButtonAnimationEvents = Ev::First | Ev::Idle | Ev::Disable;
      });
  ASSERT_NE(player, nullptr);
  if (c.reshow) {
    button->GetSceneObject().SetActive(false);
    button->GetSceneObject().SetActive(true);
  }
  s.t.Step(10);
  EXPECT_THAT(played, ::testing::ElementsAreArray(c.played));
  EXPECT_EQ(player->CurrentStateName(), c.settled);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ZubButtonClipResetEntryTest,
    ::testing::Values(
        ResetEntryCase{"Enabled", true, false, {"First", "Idle"}, "Idle"},
        ResetEntryCase{"CreatedDisabled", false, false, {"First", "Disable"}, "Disable"},
        // Hiding resets the look to Idle; showing again runs the entry once more.
        ResetEntryCase{
            "Reshown", true, true, {"First", "Idle", "First", "Idle", "First", "Idle"}, "Idle"}),
    [](const ::testing::TestParamInfo<ResetEntryCase>& info) { return info.param.name; });

// --- State list rebuild --------------------------------------------------------------

struct RebuildCase {
  const char* name;
  std::vector<std::string> before;
  std::string defaultName;  // empty: the first state is the default
  Ev mask;
  std::vector<std::string> after;
};
void PrintTo(const RebuildCase& c, std::ostream* os) { *os << c.name; }

class ZubButtonClipStatesTest : public ::testing::TestWithParam<RebuildCase> {};

TEST_P(ZubButtonClipStatesTest, RemovesAddsAndSortsTheStateList) {
  const RebuildCase& c = GetParam();
  ButtonScene s;
  engine::ClipAnimator* player = nullptr;
  ZubButtonClipAnimation* clips = nullptr;
  s.AddButton("button", {0, 0}, {300, 150}, [&](engine::SceneObject& o, ZubButton&) {
    player = o.AddComponent<engine::ClipAnimator>();
    player->SetPlayAutomatically(false);
    for (const std::string& name : c.before) player->AddState(name, Clip(name));
    player->SetDefaultState(c.defaultName);
    clips = o.AddComponent<ZubButtonClipAnimation>();
    clips->ClipPlayer = player;
    clips->ButtonAnimationEvents = c.mask;
  });
  s.t.logs.clear();
  // The length line is for authors: info level, which test runs may filter out.
  const engine::LogLevel level = engine::Log::MinLevel();
  engine::Log::SetMinLevel(engine::LogLevel::Info);
  clips->ResetClipStates();
  engine::Log::SetMinLevel(level);

  std::vector<std::string> names;
  for (const auto& state : player->GetStates()) {
    names.push_back(state.name);
    // Kept states keep their clips; added ones start without.
    const bool wasThere = std::find(c.before.begin(), c.before.end(), state.name) != c.before.end();
    EXPECT_EQ(state.clip != nullptr, wasThere) << state.name;
  }
  EXPECT_EQ(names, c.after);
  EXPECT_EQ(s.t.CountLogs(engine::LogLevel::Info, std::to_string(c.before.size()) + " clip states"),
            1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZubButtonClipStatesTest,
    ::testing::Values(
        // The documented example: a default state and Hover, mask Idle | Click.
        RebuildCase{"DefaultAndHover",
                    {"Default", "Hover"},
                    "Default",
                    Ev::Idle | Ev::Click,
                    {"Default", "Idle", "Click"}},
        // The default is the first state when none is named, and it stays first.
        RebuildCase{"UnnamedDefault",
                    {"Hover", "Click", "OFF", "Idle"},
                    "",
                    Ev::Down | Ev::Click | Ev::Idle | Ev::First,
                    {"Hover", "First", "Idle", "Down", "Click"}},
        // Sorted by member value, wherever they were.
        RebuildCase{"Unsorted",
                    {"Base", "OFF", "Click", "ON", "First"},
                    "Base",
                    Ev::OFF | Ev::ON | Ev::Click | Ev::First,
                    {"Base", "First", "Click", "ON", "OFF"}},
        // An empty mask takes every state away, the default's too.
        RebuildCase{"EmptyMask", {"Default", "Idle"}, "Default", static_cast<Ev>(0), {}},
        // A named default that is missing is no one's: only wanted states stay.
        RebuildCase{"MissingDefault", {"Hover", "Idle"}, "Gone", Ev::Idle, {"Idle"}}),
    [](const ::testing::TestParamInfo<RebuildCase>& info) { return info.param.name; });

}  // namespace
