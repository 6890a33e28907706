// The level scenes, built from the real data assets: the goal on screen, the
// clear and game-over endings, the record caption, and the built-in finger
// playing the first level to its clear screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/adcapture/AutoplayFinger.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/levels/LevelGoal.hpp"
#include "game/scenes/StageScene.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/flow/GameClearScreen.hpp"
#include "zubkit/flow/GameOverScreen.hpp"
#include "zubkit/flow/NextSceneLoadHandler.hpp"

namespace {

using game::LevelGoal;
using Zubkit::GameClearScreen;
using Zubkit::GameOverScreen;
using Zubkit::NextSceneLoadHandler;

// Every test starts in a world of its own where the level scenes are registered but none is
// loaded. Load has to come before Goal, Text and the screen helpers, because they use what they
// look up without a null check.
class StageSceneTest : public ::testing::Test {
 protected:
  explicit StageSceneTest(game::SceneOptions options = {}) {
    // The best scores are cleared through a static call, not through the world. A score kept from
    // an earlier test in the same process could otherwise turn a first clear into a record.
    LevelGoal::ForgetBestScores();
    t.world.Service<engine::AudioSystem>().SetFrameClock(true);
    game::StageScene::AddTo(t.world.GetScenes(), options);
  }
  // Runs two frames after the load, so the scene has already been updated when a test reads it.
  // Calling it again in the same test replaces the level with a new one.
  void Load(const char* name) {
    t.world.GetScenes().LoadSceneNow(name);
    t.Step(2);
  }
  // Looked up anew on each call, because the goal belongs to the loaded scene. A reference kept
  // across Load would point at the old level.
  LevelGoal& Goal() { return *t.world.FindObjectOfType<LevelGoal>(); }
  // Raises the game-wide event instead of setting a count, so the goal has to pick up the coins by
  // itself. A negative count in the same event means coins spent.
  void WinCoins(int count) {
    game::GameWatcher::Inst()->gameEvent.ev_ItemCountMod.Invoke(1, count);
  }
  bool ClearShown() { return GameClearScreen::Inst()->screen->ActiveSelf(); }
  bool OverShown() { return GameOverScreen::Inst()->view->ActiveSelf(); }
  std::string Text(const char* object) {
    return t.world.Find(object)->GetComponent<engine::Label>()->Text();
  }

  testing_support::TestWorld t{5};
};

// Harder means more coins per second, and the rate must rise strictly from level to level. For
// example, 30 coins in 60 seconds is 0.5, so the next level needs more than that. The first level
// is compared with 0.
TEST_F(StageSceneTest, EachLevelReadsItsGoalAndGetsHarder) {
  const auto& scenes = t.world.GetScenes();
  ASSERT_EQ(scenes.SceneCount(), 4);
  EXPECT_EQ(scenes.NameAt(0), "Stage_00001");
  EXPECT_EQ(scenes.NameAt(3), "Stage_Test");
  float lastRate = 0.0f;
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    // Scenes are indexed from 0 and levels count from 1, so level 1 loads index 0.
    Load(scenes.NameAt(level - 1).c_str());
    EXPECT_EQ(NextSceneLoadHandler::Inst()->currentLevel, level);
    EXPECT_EQ(Text("Title"), "STAGE " + std::to_string(level) + "  -  COLLECT " +
                                 std::to_string(Goal().coinGoal) + " COINS");
    EXPECT_EQ(Text("Coins"), "0 / " + std::to_string(Goal().coinGoal));
    const float rate = static_cast<float>(Goal().coinGoal) / Goal().timeLimit;
    EXPECT_GT(rate, lastRate);
    lastRate = rate;
    EXPECT_FALSE(ClearShown());
    EXPECT_FALSE(OverShown());
  }
  Load("Stage_Test");
  EXPECT_TRUE(NextSceneLoadHandler::Inst()->isTestScene);
}

TEST_F(StageSceneTest, ReachingTheGoalClearsWithTheScoreAndARecordOnlyWhenBeaten) {
  const struct {
    float secondsPlayed;
    bool record;
  } plays[] = {{5.0f, false},   // the first clear has nothing to beat
               {10.0f, false},  // slower: a lower score
               {2.0f, true}};   // faster than the first: a record
  // The order of the rows matters, because the best score outlives each reload. The 10 second play
  // and the 2 second play are both judged against the 5 second one.
  for (const auto& play : plays) {
    SCOPED_TRACE(play.secondsPlayed);
    Load("Stage_00001");
    t.StepSeconds(play.secondsPlayed);
    WinCoins(Goal().coinGoal - 1);
    EXPECT_FALSE(ClearShown());
    // Steps past the goal instead of landing on it. With a goal of 20, 19 coins must not clear the
    // level and the next 5 must.
    WinCoins(5);
    ASSERT_TRUE(ClearShown());
    const int score = LevelGoal::Score(Goal().Coins(), Goal().TimeLeft());
    EXPECT_EQ(GameClearScreen::Inst()->score->Text(), "SCORE " + std::to_string(score));
    EXPECT_EQ(GameClearScreen::Inst()->newRecord->GetSceneObject().ActiveSelf(), play.record);
    // The field stops under the screen.
    EXPECT_FALSE(game::UpdateManager::Inst()->IsUpdateReady());
    const float left = Goal().TimeLeft();
    t.StepSeconds(1.0f);
    // Exact equality is meant here: a stopped clock is not written at all, so no rounding can
    // creep in.
    EXPECT_EQ(Goal().TimeLeft(), left);
  }
}

TEST_F(StageSceneTest, RunningOutOfTimeIsGameOverAndSpentCoinsDoNotCount) {
  Load("Stage_00001");
  WinCoins(Goal().coinGoal - 1);
  game::GameWatcher::Inst()->gameEvent.ev_ItemCountMod.Invoke(1, -20);  // an upgrade paid
  EXPECT_EQ(Goal().Coins(), Goal().coinGoal - 1);
  t.StepSeconds(Goal().timeLimit - 1.0f);
  EXPECT_FALSE(OverShown());
  EXPECT_EQ(Text("Time"), "0:01");
  // Only about a second is left, and the extra tenth makes sure that the limit is crossed.
  t.StepSeconds(1.1f);
  EXPECT_TRUE(OverShown());
  EXPECT_FALSE(ClearShown());
  // One coin was missing, so these ten would pass the goal. Only the fact that the level has ended
  // keeps the clear screen away.
  WinCoins(10);  // coins still in flight land after the end
  EXPECT_FALSE(ClearShown());
}

TEST_F(StageSceneTest, AScreenShownFromOutsideEndsTheLevelToo) {
  Load("Stage_00001");
  GameClearScreen::Inst()->Show();  // as the debug key C does
  t.Step();
  EXPECT_TRUE(Goal().Finished());
  EXPECT_FALSE(game::UpdateManager::Inst()->IsUpdateReady());
  // Longer than the whole time limit, so a clock that was still running would have to bring up the
  // game-over screen.
  t.StepSeconds(Goal().timeLimit + 1.0f);
  EXPECT_FALSE(OverShown());  // the clock stopped with the level
}

TEST_F(StageSceneTest, TheScreensButtonsStartTheTransitions) {
  const struct {
    bool clear;
    const char* button;
    const char* lands;
  } cases[] = {{true, "NextButton", "Stage_00002"},
               {true, "RetryButton", "Stage_00001"},
               {false, "RetryButton", "Stage_00001"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    Load("Stage_00001");
    if (c.clear) {
      WinCoins(Goal().coinGoal);
    } else {
      t.StepSeconds(Goal().timeLimit + 0.1f);
    }
    engine::SceneObject* root =
        c.clear ? GameClearScreen::Inst()->screen.Get() : GameOverScreen::Inst()->view.Get();
    engine::Button* button = nullptr;
    // The search stays under the screen that is shown, because both screens have a button named
    // RetryButton.
    for (engine::Button* b : root->GetComponentsInChildren<engine::Button>()) {
      if (b->GetSceneObject().Name() == c.button) button = b;
    }
    ASSERT_NE(button, nullptr);
    button->OnClick().Invoke();
    EXPECT_TRUE(NextSceneLoadHandler::InTransition());
    // A transition takes several frames. The cap of 120 turns one that never ends into a failed
    // check instead of a hang.
    for (int i = 0; i < 120 && NextSceneLoadHandler::InTransition(); ++i) t.Step();
    EXPECT_EQ(t.world.GetScenes().ActiveSceneName(), c.lands);
    // A retry lands on the scene name it started from, so the hidden clear screen is what tells
    // the new level from the old one.
    EXPECT_FALSE(ClearShown());
  }
}

class StageAutoplayTest : public StageSceneTest {
 protected:
  // The options are handed over when the scenes are registered, so autoplay needs a fixture of its
  // own and cannot be switched on inside a test.
  StageAutoplayTest() : StageSceneTest({.autoplay = true}) {}
};

TEST_F(StageAutoplayTest, TheBuiltInFingerPlaysTheFirstLevelToItsClearScreen) {
  Load("Stage_00001");
  int frames = 0;
  // Either ending stops the loop, so a lost level fails at once. The cap of 3600 frames covers a
  // finger that gets nowhere.
  while (!ClearShown() && !OverShown() && frames < 60 * 60) {
    t.Step();
    ++frames;
  }
  EXPECT_TRUE(ClearShown());
  // It lets go of the field and leaves the buttons alone.
  EXPECT_FALSE(t.world.FindObjectOfType<game::AutoplayFinger>(true)->Enabled());
  // A press on the next-level button during this time would show up as another active scene or a
  // running transition.
  t.StepSeconds(5.0f);
  EXPECT_EQ(t.world.GetScenes().ActiveSceneName(), "Stage_00001");
  EXPECT_FALSE(NextSceneLoadHandler::InTransition());
}

}  // namespace
