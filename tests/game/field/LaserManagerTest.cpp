#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "engine/core/Time.hpp"
#include "tests/game/field/LaserTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::LaserTestScene;
using field_test::TraceCapture;

namespace {

// Steps one frame at a time until the manager fires (its timer drops back to
// zero) or `seconds` pass; returns the seconds stepped.
float StepUntilShot(LaserTestScene& s, float seconds) {
  float stepped = 0.0f;
  while (stepped < seconds) {
    const float before = s.laser->timer;
    s.t.Step();
    stepped += testing_support::TestWorld::kDt;
    if (s.laser->timer < before) break;
  }
  return stepped;
}

}  // namespace

TEST(LaserManager, FirstFrameDrawsAnIntervalAndJoinsTheHub) {
  LaserTestScene s;
  EXPECT_TRUE(s.laser->isInitialized);
  EXPECT_GE(s.laser->targetDuration, 1.0f);
  EXPECT_LE(s.laser->targetDuration, 3.0f);
  const float timer = s.laser->timer;
  s.t.Step();
  EXPECT_NEAR(s.laser->timer, timer + testing_support::TestWorld::kDt, 1e-5f);
  // Gated hub: the timer waits with the rest of the mining loop.
  s.hub->SetUpdateReady(false);
  s.t.Step(30);
  EXPECT_NEAR(s.laser->timer, timer + testing_support::TestWorld::kDt, 1e-5f);
}

TEST(LaserManager, ShotsComeEveryOneToThreeSecondsAtBlueAndRed) {
  TraceCapture trace;
  LaserTestScene s(1000000);
  s.blocks->CreateBlock(3);
  s.t.StepSeconds(60.0f);
  const auto shots = trace.Events("laser");
  ASSERT_GE(shots.size(), 20u);  // 60 s at one shot every 1..3 s
  std::set<std::string> colours;
  for (std::size_t i = 1; i < shots.size(); ++i) {
    const double gap = shots[i]["time"].get<double>() - shots[i - 1]["time"].get<double>();
    EXPECT_GE(gap, 1.0 - 1e-3) << i;
    EXPECT_LE(gap, 3.0 + 1.5 / 60.0) << i;
  }
  for (const auto& e : shots) colours.insert(e["type"].get<std::string>());
  EXPECT_EQ(colours, (std::set<std::string>{"Blue", "Red"}));  // never green
}

TEST(LaserManager, WhileLasersAreOffThePendingIntervalStandsStill) {
  LaserTestScene s;
  s.blocks->CreateBlock(2);
  const float interval = s.laser->targetDuration;
  s.t.StepSeconds(interval * 0.5f);
  const float partway = s.laser->timer;
  ASSERT_GT(partway, 0.0f);

  s.SetLasers(false);
  s.t.StepSeconds(10.0f);
  EXPECT_EQ(s.laser->timer, partway);
  EXPECT_EQ(s.laser->targetDuration, interval);
  EXPECT_TRUE(s.pool->pool_laser.empty());

  // Back on, it fires once the rest of the same interval has run.
  s.SetLasers(true);
  const float rest = StepUntilShot(s, 5.0f);
  EXPECT_NEAR(partway + rest, interval, 1.5f / 60.0f);
  EXPECT_EQ(s.pool->pool_laser.size(), 1u);
}

TEST(LaserManager, AnEmptyFieldFiresNothingAndStartsTheIntervalAgain) {
  TraceCapture trace;
  LaserTestScene s;
  const float first = s.laser->targetDuration;
  StepUntilShot(s, 4.0f);
  EXPECT_LT(s.laser->timer, 2.0f / 60.0f);  // the interval ran out and began again
  EXPECT_NE(s.laser->targetDuration, first);
  EXPECT_TRUE(s.pool->pool_laser.empty());
  EXPECT_TRUE(trace.Events("laser").empty());
  // Blocks placed straight into the scene are no targets: only the field's own are.
  s.PlaceBlock({0.0f, 0.0f, 0.0f});
  s.laser->ActivateLaser();
  EXPECT_TRUE(s.pool->pool_laser.empty());
}

TEST(LaserManager, TheOldestLivingBlockIsTheTarget) {
  TraceCapture trace;
  LaserTestScene s(150, false);
  s.blocks->CreateBlock(3);
  BlockCont* first = s.blocks->list_block[0].Get();
  BlockCont* second = s.blocks->list_block[1].Get();
  s.laser->ActivateLaser();
  ASSERT_EQ(s.pool->pool_laser.size(), 1u);
  EXPECT_EQ(s.pool->pool_laser[0]->targetBlock.Get(), first);

  first->Damage(1000, false);  // the oldest is gone: the next one in line
  s.laser->ActivateLaser();
  ASSERT_EQ(s.pool->pool_laser.size(), 2u);
  EXPECT_EQ(s.pool->pool_laser[1]->targetBlock.Get(), second);

  const auto shots = trace.Events("laser");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0]["block"], first->BlockId());
  EXPECT_EQ(shots[1]["block"], second->BlockId());
}

TEST(LaserManager, TwoShotsBeforeTheTargetBurstsBothHitTheSameBlock) {
  TraceCapture trace;
  LaserTestScene s(150, false);
  s.blocks->CreateBlock(2);
  BlockCont* target = s.blocks->list_block[0].Get();
  s.laser->ActivateLaser();
  s.t.StepSeconds(0.5f);
  s.laser->ActivateLaser();
  ASSERT_EQ(s.pool->pool_laser.size(), 2u);  // both in flight: two items
  for (const auto& item : s.pool->pool_laser) EXPECT_EQ(item->targetBlock.Get(), target);

  s.t.StepSeconds(1.3f);  // both hits, and the burst 250 ms after the second
  std::vector<int> hp;
  for (const auto& e : trace.Events("damage")) {
    EXPECT_EQ(e["block"], target->BlockId());
    EXPECT_EQ(e["amount"], 100);
    EXPECT_EQ(e["pickaxe"], false);
    hp.push_back(e["hp"].get<int>());
  }
  EXPECT_EQ(hp, (std::vector<int>{50, -50}));  // the second burst it
  EXPECT_EQ(trace.Events("burst").size(), 1u);
  EXPECT_TRUE(s.pool->pool_pickaxe.empty());  // lasers swing no pickaxe
}

// A pause of zero, below zero or NaN between shots fires at the floor's pace, not every frame.
TEST(LaserManager, NoPauseStillLeavesTheFloorBetweenShots) {
  for (float pause : {0.0f, -2.0f, std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(pause);
    TraceCapture trace;
    LaserTestScene s(1000000);
    DebugGameParam live = s.params->debugGameParam[0];
    live.durationLaser_min = pause;
    live.durationLaser_max = pause;
    s.watcher->Set_LiveGameParam(live);
    s.blocks->CreateBlock(3);
    s.t.StepSeconds(4.0f);  // the first pause was drawn from the shipped 1..3 s
    const double from = Time::TimeSinceStart();
    s.t.StepSeconds(1.0f);
    std::size_t shots = 0;
    for (const auto& e : trace.Events("laser")) shots += e["time"].get<double>() > from ? 1 : 0;
    EXPECT_GE(shots, 8u);
    EXPECT_LE(shots, static_cast<std::size_t>(1.0f / LaserManager::kMinInterval) + 1u);
    EXPECT_GE(s.laser->targetDuration, LaserManager::kMinInterval);
  }
}
