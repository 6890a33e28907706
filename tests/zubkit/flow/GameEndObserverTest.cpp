/*
 * Presses the debug keys in a level scene and checks the log line and the effect of each, first as
 * a player run and then as a development run. The fixture records the global development flag and
 * log level before changing anything and restores them in its destructor, so tests can set the
 * flag freely.
 */
#include <gtest/gtest.h>

#include "engine/core/DevelopmentRun.hpp"
#include "tests/zubkit/flow/FlowTestScene.hpp"
#include "zubkit/flow/GameEndObserver.hpp"

namespace {

using Zubkit::GameClearScreen;
using Zubkit::GameOverScreen;
using Zubkit::NextSceneLoadHandler;

class GameEndObserverTest : public ::testing::Test {
 protected:
  // The shortcuts log at info level, which the test run may filter out.
  GameEndObserverTest()
      : wasDev_(engine::DevelopmentRun::Active()), minLevel_(engine::Log::MinLevel()) {
    engine::Log::SetMinLevel(engine::LogLevel::Info);
    f.Load("Stage_00001");
  }
  ~GameEndObserverTest() override {
    engine::DevelopmentRun::SetActive(wasDev_);
    engine::Log::SetMinLevel(minLevel_);
  }
  // The key is released after the step, so the observer's frame sees it down.
  void Press(engine::KeyCode key) {
    f.t.KeyDown(key);
    f.t.Step();
    f.t.KeyUp(key);
  }
  flow_test::FlowWorld f;

 private:
  bool wasDev_;
  engine::LogLevel minLevel_;
};

struct KeyCase {
  engine::KeyCode key;
  const char* message;
  bool transition, clear, over;
};

TEST_F(GameEndObserverTest, EachDebugKeyLogsAndActsOnlyInADevelopmentRun) {
  const KeyCase cases[] = {
      {engine::KeyCode::R, "Rを押されたので再読込します", true, false, false},
      {engine::KeyCode::N, "Nを押されたので次のステージへ進みます", true, false, false},
      {engine::KeyCode::C, "Cを押されたのでクリアしたことになります", false, true, false},
      {engine::KeyCode::K, "Kを押されたのでゲームオーバーになります", false, false, true},
  };
  for (bool dev : {false, true}) {
    engine::DevelopmentRun::SetActive(dev);
    for (const KeyCase& c : cases) {
      SCOPED_TRACE(std::string(c.message) + (dev ? " dev" : " player"));
      f.Load("Stage_00001");
      f.t.logs.clear();
      Press(c.key);
      EXPECT_EQ(f.t.CountLogs(engine::LogLevel::Info, c.message), dev ? 1 : 0);
      EXPECT_EQ(NextSceneLoadHandler::InTransition(), dev && c.transition);
      EXPECT_EQ(GameClearScreen::Inst()->screen->ActiveSelf(), dev && c.clear);
      EXPECT_EQ(GameOverScreen::Inst()->view->ActiveSelf(), dev && c.over);
      // R and N leave a transition running in the static `seq`, which doesn't belong to one
      // scene's handler. Killing it here stops it from reaching into the next row.
      NextSceneLoadHandler::seq.Kill();
    }
  }
}

TEST_F(GameEndObserverTest, RAndNInOneFrameRetryOnly) {
  engine::DevelopmentRun::SetActive(true);
  f.t.KeyDown(engine::KeyCode::R);
  f.t.KeyDown(engine::KeyCode::N);
  f.t.Step();
  EXPECT_EQ(f.t.CountLogs(engine::LogLevel::Info, "を押されたので"), 2);  // both keys are seen
  // The cap of 120 frames turns a transition that never ends into a failed check below, not a
  // hang. If N had won, `built` would hold Stage_00002.
  for (int i = 0; i < 120 && NextSceneLoadHandler::InTransition(); ++i) f.t.Step();
  EXPECT_EQ(f.built, std::vector<std::string>{"Stage_00001"});
  EXPECT_EQ(f.t.world.GetTime().timeScale, 1.0f);
}

}  // namespace
