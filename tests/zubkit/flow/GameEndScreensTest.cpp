#include <gtest/gtest.h>

#include <string>

#include "tests/zubkit/flow/FlowTestScene.hpp"
#include "zubkit/flow/FingerUI.hpp"
#include "zubkit/flow/GameClearScreen.hpp"
#include "zubkit/flow/GameOverScreen.hpp"

namespace {

using Zubkit::GameClearScreen;
using Zubkit::GameOverScreen;

// The recording finger, noting whether the screens were up when it was faded.
class WatchedFinger : public Zubkit::FingerUI {
 public:
  void OnDisable() override {
    FingerUI::OnDisable();
    ++fades;
    clearUp = GameClearScreen::Inst()->screen->ActiveSelf();
    overUp = GameOverScreen::Inst()->view->ActiveSelf();
  }
  int fades = 0;
  bool clearUp = false, overUp = false;
};

// The level scene has no finger overlay: the screens skip the fade.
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

namespace {

TEST_F(GameEndScreensTest, TheClearScreenFadesTheFingerBeforeItShowsTheOverScreenAfter) {
  auto* finger = f.t.world.CreateObject("Finger")->AddComponent<WatchedFinger>();
  ASSERT_EQ(Zubkit::FingerUI::Inst(), finger);
  Clear().Show(false, "10");
  EXPECT_EQ(finger->fades, 1);
  EXPECT_FALSE(finger->clearUp);  // faded first, then the screen came up
  GameOverScreen::Inst()->Show();
  EXPECT_EQ(finger->fades, 1);  // a faded finger stays faded

  f.Load("Stage_00001");
  finger = f.t.world.CreateObject("Finger")->AddComponent<WatchedFinger>();
  GameOverScreen::Inst()->Show();
  EXPECT_EQ(finger->fades, 1);
  EXPECT_TRUE(finger->overUp);  // the view first, then the fade
}

}  // namespace
