/*
 * Presses and releases a strike area in a small field scene, steps the frames, and reads the
 * result from counting targets or from the traced strike events. Where hits are expected, the
 * targets are placed and one frame is stepped before the press. Strikes land on frames, so times
 * are compared with a press time or the hit before, within one frame. With the default parameters
 * a strike comes 0.45 s after a fresh press, so a wait of 0.5 s holds exactly one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Time.hpp"
#include "tests/game/field/FieldTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::FieldTestScene;

namespace {

// Stands in for a block: counts the hits it takes and when.
class CountingTarget : public Component, public IAttackable {
 public:
  void Damage(int damage, bool _isPickaxe) override {
    hits.push_back(Time::TimeSinceStart());
    lastDamage = damage;
    lastPickaxe = _isPickaxe;
  }
  std::vector<float> hits;
  int lastDamage = 0;
  bool lastPickaxe = false;
};

class AttackAreaContTest : public ::testing::Test {
 protected:
  CountingTarget* Target(Vector3 position) {
    SceneObject* o = s.t.world.CreateObject("target");
    o->GetTransform().SetPosition(position);
    // Reaches 0.1 to each side of the position, which counts when a target is placed near the
    // area's edge.
    o->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    return o->AddComponent<CountingTarget>();
  }
  float Now() const { return Time::TimeSinceStart(); }

  FieldTestScene s;
  const float dt = testing_support::TestWorld::kDt;
};

TEST_F(AttackAreaContTest, HoldingStillStrikesEveryMinerDurationFirstAfterOneInterval) {
  CountingTarget* target = Target({1.0f, 0.0f, 1.0f});
  s.t.Step();
  s.Press({1.0f, 0.0f, 1.0f});
  s.t.Step();
  const float pressed = Now();
  EXPECT_TRUE(s.AreaShown());
  EXPECT_TRUE(target->hits.empty());  // a fresh touch does not strike at once

  // 1.5 s holds three intervals of 0.45 s; the fourth would end at 1.80.
  s.t.StepSeconds(1.5f);
  ASSERT_EQ(target->hits.size(), 3u);  // 0.45, 0.90, 1.35
  EXPECT_NEAR(target->hits[0] - pressed, 0.45f, dt + 1e-4f);
  EXPECT_NEAR(target->hits[1] - target->hits[0], 0.45f, dt + 1e-4f);
  EXPECT_NEAR(target->hits[2] - target->hits[1], 0.45f, dt + 1e-4f);
  EXPECT_EQ(target->lastDamage, 1);
  EXPECT_TRUE(target->lastPickaxe);
}

TEST_F(AttackAreaContTest, EightTargetsInsideWithAttackMaxFiveTakeFiveHitsInCreationOrder) {
  std::vector<CountingTarget*> targets;
  for (int i = 0; i < 8; ++i) {
    targets.push_back(
        Target({0.05f * static_cast<float>(i % 4), 0.0f, 0.05f * static_cast<float>(i / 4)}));
  }
  field_test::TraceCapture trace;
  s.t.Step();
  // The middle of the 4 by 2 grid. The farthest target centre is about 0.08 away, well inside the
  // 0.375 radius, so attackMax alone limits the hits.
  s.Press({0.075f, 0.0f, 0.025f});
  s.t.StepSeconds(0.5f);  // one strike
  int hits = 0;
  for (CountingTarget* t : targets) hits += static_cast<int>(t->hits.size());
  EXPECT_EQ(hits, 5);
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(targets[static_cast<std::size_t>(i)]->hits.size(), i < 5 ? 1u : 0u) << i;
  const auto strikes = trace.Events("strike");
  ASSERT_EQ(strikes.size(), 1u);
  EXPECT_EQ(strikes[0]["hits"], 5);
}

TEST_F(AttackAreaContTest, ReleaseHidesAndTheNextTouchStartsAFreshInterval) {
  CountingTarget* target = Target({0.0f, 0.0f, 0.0f});
  s.t.Step();
  s.Press({0.0f, 0.0f, 0.0f});
  // Short of 0.45 s, so no strike yet. Had the time carried over, the next touch would strike
  // after 0.15 s.
  s.t.StepSeconds(0.3f);
  s.Release();
  // This frame hides the area; without it the next press would find it still shown.
  s.t.Step();
  EXPECT_FALSE(s.AreaShown());
  s.t.StepSeconds(1.0f);
  EXPECT_TRUE(target->hits.empty());  // hidden: the timer does not run

  s.Press({0.0f, 0.0f, 0.0f});
  s.t.Step();
  const float pressed = Now();
  EXPECT_TRUE(target->hits.empty());  // shown again by this press: no forced strike
  s.t.StepSeconds(0.5f);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_NEAR(target->hits[0] - pressed, 0.45f, dt + 1e-4f);
}

// A release and a new press between two frames: the area is still shown on
// the press frame, which forces a strike when the last one is over 0.1 s old.
TEST(AttackAreaContPress, PressOnStillShownAreaStrikesAtOnceOnlyAfterMoreThanATenth) {
  struct Case {
    float sinceStrike;
    bool strikesAtOnce;
  };
  for (const Case c : {Case{0.2f, true}, Case{0.05f, false}}) {
    FieldTestScene scene;
    SceneObject* o = scene.t.world.CreateObject("target");
    o->AddComponent<BoxCollider>()->SetSize({0.2f, 0.2f, 0.2f});
    auto* target = o->AddComponent<CountingTarget>();
    scene.t.Step();
    scene.Press({0.0f, 0.0f, 0.0f});
    while (target->hits.empty()) scene.t.Step();
    // Both waits end well before the next regular strike at 0.45 s, so a second hit can only be
    // the forced one.
    scene.t.StepSeconds(c.sinceStrike);
    // No step between the two calls, so no frame sees the release alone.
    scene.Release();
    scene.Press({0.0f, 0.0f, 0.0f});
    scene.t.Step();
    EXPECT_EQ(target->hits.size(), c.strikesAtOnce ? 2u : 1u) << c.sinceStrike;
    EXPECT_TRUE(scene.AreaShown());
  }
}

TEST_F(AttackAreaContTest, ParameterSwitchRescalesTheAreaAtOnce) {
  Transform& mesh = s.area->colmesh->GetTransform();
  EXPECT_FLOAT_EQ(mesh.LocalScale().x, 0.75f);
  EXPECT_FLOAT_EQ(mesh.LocalScale().z, 0.75f);
  const float height = mesh.LocalScale().y;

  // 0.8 away: outside the default 0.375 radius, inside the 1.0 of areaSize 2.
  CountingTarget* target = Target({0.8f, 0.0f, 0.0f});
  // The scales are read with no step in between, so the switch itself must set them.
  s.watcher->Set_SelectGameParam(1);
  EXPECT_FLOAT_EQ(mesh.LocalScale().x, 2.0f);
  EXPECT_FLOAT_EQ(mesh.LocalScale().z, 2.0f);
  EXPECT_FLOAT_EQ(mesh.LocalScale().y, height);

  s.t.Step();
  s.Press({0.0f, 0.0f, 0.0f});
  s.t.StepSeconds(0.5f);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_EQ(target->lastDamage, 2);  // record 1's attackValue
}

TEST_F(AttackAreaContTest, TargetsOutsideTheRadiusAndCollidersWithoutTargetsAreNotHit) {
  // The box spans 0.5 to 0.7, clear of the 0.375 radius.
  CountingTarget* outside = Target({0.6f, 0.0f, 0.0f});
  CountingTarget* inside = Target({0.2f, 0.0f, 0.0f});
  s.t.Step();
  s.Press({0.0f, 0.0f, 0.0f});
  s.t.StepSeconds(0.5f);
  EXPECT_TRUE(outside->hits.empty());
  EXPECT_EQ(inside->hits.size(), 1u);  // the field tile's collider overlaps too and is skipped
}

// The strike's overlap buffer starts small and must grow rather than drop the
// colliders that come last in creation order.
TEST(AttackAreaContMany, TargetsBehindManyOtherOverlappingCollidersAreStillHit) {
  DebugGameParam param;
  // Far above the 12 targets, so a missing hit can only come from the overlap search.
  param.attackMax = 1000;
  FieldTestScene scene(param);
  auto place = [&scene](int i) {
    SceneObject* o = scene.t.world.CreateObject("crowd");
    // Ten to a row, 0.02 apart. Of 150, the last row lies at z 0.28, about 0.21 from the press at
    // most, so all the colliders overlap the area.
    o->GetTransform().SetPosition(
        {0.02f * static_cast<float>(i % 10), 0.0f, 0.02f * static_cast<float>(i / 10)});
    o->AddComponent<BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    return o;
  };
  for (int i = 0; i < 150; ++i) place(i);  // colliders without a target, made first
  std::vector<CountingTarget*> targets;
  // Takes the first twelve places again, on top of the crowd, but is created after it.
  for (int i = 0; i < 12; ++i) targets.push_back(place(i)->AddComponent<CountingTarget>());
  field_test::TraceCapture trace;
  scene.t.Step();
  scene.Press({0.09f, 0.0f, 0.09f});
  scene.t.StepSeconds(0.5f);  // one strike
  for (std::size_t i = 0; i < targets.size(); ++i) EXPECT_EQ(targets[i]->hits.size(), 1u) << i;
  const auto strikes = trace.Events("strike");
  ASSERT_EQ(strikes.size(), 1u);
  EXPECT_EQ(strikes[0]["hits"], 12);
}

TEST_F(AttackAreaContTest, OffsetIsAddedToTheFieldPosition) {
  s.area->offset = {0.0f, 0.05f, 0.0f};
  s.Press({1.0f, 0.0f, -2.0f});
  s.t.Step();
  const Vector3 p = s.area->GetTransform().Position();
  EXPECT_NEAR(p.x, 1.0f, 1e-3f);
  EXPECT_NEAR(p.y, 0.05f, 1e-3f);
  EXPECT_NEAR(p.z, -2.0f, 1e-3f);
}

TEST_F(AttackAreaContTest, NothingStrikesBeforeTheHubIsReady) {
  CountingTarget* target = Target({0.0f, 0.0f, 0.0f});
  s.hub->SetUpdateReady(false);
  s.t.Step();
  s.Press({0.0f, 0.0f, 0.0f});
  // Long enough for two strikes, at 0.45 and 0.90 s, if the timer ran.
  s.t.StepSeconds(1.0f);
  EXPECT_TRUE(s.AreaShown());
  EXPECT_TRUE(target->hits.empty());
}

}  // namespace

namespace {

// A rhythm of zero, below zero or NaN strikes at the floor's pace, not every frame.
TEST(AttackAreaContRhythm, NoRhythmStillLeavesTheFloorBetweenStrikes) {
  // 1e-30 is above zero, so a test of the sign alone would let it through; NaN fails every ordered
  // comparison.
  for (float rhythm : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 1e-30f}) {
    SCOPED_TRACE(rhythm);
    DebugGameParam param;
    param.minerDuration = rhythm;
    FieldTestScene scene(param);
    field_test::TraceCapture trace;
    // No target is placed: a strike is traced even when it hits nothing.
    scene.Press({0.0f, 0.0f, 0.0f});
    scene.t.StepSeconds(1.0f);
    const std::size_t strikes = trace.Events("strike").size();
    EXPECT_GE(strikes, 9u);
    // One strike for each kMinRhythm in the second, and one more for the strike at either end.
    EXPECT_LE(strikes, static_cast<std::size_t>(1.0f / AttackAreaCont::kMinRhythm) + 1u);
  }
}

}  // namespace
