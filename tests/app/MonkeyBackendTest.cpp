// The monkey over the shipped mine: a seed gives the same run, another seed
// another one, and in a few minutes it has opened the upgrade panel and sent
// the game to the background and back.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "app/MonkeyBackend.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"
#include "engine/core/Application.hpp"
#include "engine/input/Input.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/ui/UI_UpgradeManager.hpp"
#include "game/ui/UI_UpgradeProgress.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

struct MonkeyRun {
  std::string input;       // what the world read, frame by frame
  int panelOpenedAt = -1;  // the first frame with the upgrade panel open
  bool paused = false;
  bool resumedAfterPause = false;
};

MonkeyRun RunMine(std::uint64_t seed, int frames) {
  testing_support::TestWorld t(seed);
  t.world.Service<engine::AudioSystem>().SetFrameClock(true);
  game::GameScenes::AddTo(t.world.GetScenes(), {});
  t.world.GetScenes().LoadSceneNow(game::GameScenes::kFirstScene);
  app::MonkeyBackend monkey(std::make_unique<engine::HeadlessBackend>(engine::Vector2Int(540, 960)),
                            seed);
  t.world.SetScreenSize(monkey.SurfaceSize());

  MonkeyRun run;
  std::ostringstream input;
  engine::Application app(t.world, monkey);
  int frame = 0;
  app.onFrame = [&](engine::World& w) {
    ++frame;
    const engine::InputState& in = w.GetInput();
    input << in.PointerHeld() << in.PointerPosition().x << ',' << in.PointerPosition().y
          << in.AnyKeyDown() << w.ApplicationPaused() << ';';
    if (const game::UI_UpgradeProgress* progress = game::UI_UpgradeProgress::Inst()) {
      if (const game::UI_UpgradeManager* panel = progress->ui_UpgradeManager.Get()) {
        if (run.panelOpenedAt < 0 && panel->GetSceneObject().ActiveInHierarchy()) {
          run.panelOpenedAt = frame;
        }
      }
    }
    run.resumedAfterPause = run.resumedAfterPause || (run.paused && !w.ApplicationPaused());
    run.paused = run.paused || w.ApplicationPaused();
  };
  app.Run({.maxFrames = frames, .fixedDelta = testing_support::TestWorld::kDt});
  run.input = input.str();
  return run;
}

TEST(MonkeyBackend, ASeedGivesTheSameRun) {
  const int frames = 60 * 20;
  const MonkeyRun first = RunMine(7, frames);
  EXPECT_EQ(first.input, RunMine(7, frames).input);
  EXPECT_NE(first.input, RunMine(8, frames).input);
}

TEST(MonkeyBackend, ReachesTheUiAndSwitchesAway) {
  const MonkeyRun run = RunMine(3, 60 * 180);
  // Closed at the start: the monkey opened it.
  EXPECT_GT(run.panelOpenedAt, 1);
  EXPECT_TRUE(run.paused);
  EXPECT_TRUE(run.resumedAfterPause);
}

}  // namespace
