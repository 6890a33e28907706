/*
 * Runs the application loop against a scripted platform to check when pause changes reach
 * components. The backend announces a change during a chosen poll, the application passes it to
 * the world, and a listening component records the frame count at that moment.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Application.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

// A platform that goes to the background and back on the frames it is told.
class ScriptedBackend final : public engine::Backend {
 public:
  std::map<int, bool> pauseAtPoll;  // poll number -> paused
  bool PollEvents(engine::InputState& /*input*/) override {
    // Polls are counted from 0, and the count advances on every call, whether or not a change is
    // scheduled for it.
    if (auto it = pauseAtPoll.find(polls_++); it != pauseAtPoll.end()) {
      NotifyApplicationPause(it->second);
    }
    return true;
  }
  engine::Vector2Int SurfaceSize() const override { return {64, 64}; }
  void Present(engine::World& /*world*/) override {}

 private:
  int polls_ = 0;
};

struct PauseLog : engine::Component {
  // The log is held by reference, so it has to outlive the component; the test declares it before
  // the world for that reason.
  explicit PauseLog(std::vector<std::pair<int, bool>>& log) : log_(log) {}
  void OnApplicationPause(bool paused) override {
    log_.emplace_back(GetWorld().GetTime().frameCount, paused);
  }
  std::vector<std::pair<int, bool>>& log_;
};

TEST(Application, ForwardsThePlatformsPauseChangesToTheWorldBeforeTheFrame) {
  std::vector<std::pair<int, bool>> log;
  testing_support::TestWorld t;
  t.world.CreateObject("listener")->AddComponent<PauseLog>(log);
  ScriptedBackend backend;
  backend.pauseAtPoll = {{2, true}, {4, false}};
  engine::Application app(t.world, backend);
  engine::RunLimits limits;
  limits.maxFrames = 6;
  limits.fixedDelta = testing_support::TestWorld::kDt;
  // All six frames run although the world is paused for two of them: pausing does not stop this
  // loop.
  EXPECT_EQ(app.Run(limits), 6);
  // Two frames stepped before each change.
  EXPECT_EQ(log, (std::vector<std::pair<int, bool>>{{2, true}, {4, false}}));
  EXPECT_FALSE(t.world.ApplicationPaused());
}

}  // namespace
