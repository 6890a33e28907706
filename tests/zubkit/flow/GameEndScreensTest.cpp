#include <gtest/gtest.h>

#include <string>

#include "tests/zubkit/flow/FlowTestScene.hpp"
#include "zubkit/flow/GameClearScreen.hpp"
#include "zubkit/flow/GameOverScreen.hpp"

namespace {

using Zubkit::GameClearScreen;
using Zubkit::GameOverScreen;

class GameEndScreensTest : public ::testing::Test {
 protected:
  GameEndScreensTest() { f.Load("Stage_00001"); }
  GameClearScreen& Clear() { return *GameClearScreen::Inst(); }
  bool Shown(const engine::Handle<engine::SceneObject>& o) { return o->ActiveInHierarchy(); }
  flow_test::FlowWorld f;
};

TEST_F(GameEndScreensTest, BothStartHidden) {
  EXPECT_FALSE(Shown(Clear().screen));
  EXPECT_FALSE(Shown(GameOverScreen::Inst()->view));
}

TEST_F(GameEndScreensTest, TheClearScreenShowsItsScoreAndTheCaptionOnlyForARecord) {
  const struct {
    bool record;
    const char* text;
  } cases[] = {{true, "1200"}, {false, "900"}, {true, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Clear().Show(c.record, c.text);
    EXPECT_TRUE(Shown(Clear().screen));
    EXPECT_EQ(Clear().newRecord->GetSceneObject().ActiveSelf(), c.record);
    EXPECT_EQ(Clear().score->Text(), c.text);
  }
  // The plain Show hides the caption and empties the score.
  Clear().Show();
  EXPECT_FALSE(Clear().newRecord->GetSceneObject().ActiveSelf());
  EXPECT_EQ(Clear().score->Text(), "");
}

TEST_F(GameEndScreensTest, TheOverScreenShowsItsView) {
  GameOverScreen::Inst()->Show();
  EXPECT_TRUE(Shown(GameOverScreen::Inst()->view));
  EXPECT_FALSE(Shown(Clear().screen));
}

}  // namespace
