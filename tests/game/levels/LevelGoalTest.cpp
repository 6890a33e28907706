/*
 * Checks the level goal at the extremes of its numbers: the score stops at INT_MAX instead of
 * overflowing, and an enormous time limit still shows as minutes and seconds.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/core/World.hpp"
#include "engine/ui/Label.hpp"
#include "game/levels/LevelGoal.hpp"
#include "tests/support/TestWorld.hpp"

using namespace game;

namespace {

TEST(LevelGoal, ScoresNeverWrap) {
  struct Case {
    int coins;
    float timeLeft;
    int score;
  };
  // Only whole seconds count, so 3.9 s scores as 3. Infinite or huge times give INT_MAX, while NaN
  // and negative times add nothing and leave the coin points as they are.
  const Case cases[] = {
      {12, 3.9f, 12 * LevelGoal::kCoinPoints + 3 * LevelGoal::kSecondPoints},
      {INT_MAX, 0.0f, INT_MAX},
      {INT_MAX / LevelGoal::kCoinPoints, 1e30f, INT_MAX},
      {0, std::numeric_limits<float>::infinity(), INT_MAX},
      {5, std::numeric_limits<float>::quiet_NaN(), 5 * LevelGoal::kCoinPoints},
      {5, -1e30f, 5 * LevelGoal::kCoinPoints},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LevelGoal::Score(c.coins, c.timeLeft), c.score) << c.coins << " " << c.timeLeft;
  }
}

TEST(LevelGoal, AHugeTimeLimitStillReadsAsAClock) {
  testing_support::TestWorld t;
  engine::Label* clock = nullptr;
  t.world.BuildScene([&](engine::World& w) {
    engine::SceneObject* o = w.CreateObject("Goal");
    clock = w.CreateObject("Time", &o->GetTransform())->AddComponent<engine::Label>();
    auto* goal = o->AddComponent<LevelGoal>();
    goal->timeLimit = 1e30f;
    goal->txt_time = clock;
  });
  t.Step();
  // 2147483647 s is 35791394 full minutes, or 2147483640 s, and 7 s over.
  EXPECT_EQ(clock->Text(), "35791394:07");  // INT_MAX seconds
}

}  // namespace
