/*
 * Steps a test world to just before and just after a DestroyObj deadline and watches the objects
 * through handles, which turn false once their object is destroyed, where a raw pointer would
 * dangle.
 */
#include <gtest/gtest.h>

#include "game/field/DestroyObj.hpp"
#include "game/field/LaserContent.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

TEST(DestroyObj, RemovesItsObjectHalfASecondAfterItAppears) {
  testing_support::TestWorld t;
  SceneObject* o = t.world.CreateObject("Spark");
  SceneObject* child = t.world.CreateObject("Child", &o->GetTransform());
  o->AddComponent<DestroyObj>();
  const Handle<SceneObject> self(o), under(child);
  // 0.48 s stays short of the half second; the 0.04 s below brings the total to 0.52 s, past it.
  t.StepSeconds(0.48f);
  EXPECT_TRUE(self);
  t.StepSeconds(0.04f);
  EXPECT_FALSE(self);
  EXPECT_FALSE(under);
}

TEST(DestroyObj, ALongerTimerLastsLonger) {
  testing_support::TestWorld t;
  SceneObject* o = t.world.CreateObject("Spark");
  o->AddComponent<DestroyObj>()->timer = 2.0f;
  const Handle<SceneObject> self(o);
  t.StepSeconds(1.95f);
  EXPECT_TRUE(self);
  t.StepSeconds(0.1f);
  EXPECT_FALSE(self);
}

TEST(DestroyObj, TheLaserImpactSprayRemovesItself) {
  testing_support::TestWorld t;
  for (LaserType type : {LaserType::Blue, LaserType::Red, LaserType::Green}) {
    SceneObject* spray = Instantiate(LaserContent::HitSpark(type), vec3::zero, quat::identity);
    ASSERT_NE(spray->GetComponent<DestroyObj>(), nullptr);
    const Handle<SceneObject> h(spray);
    // Stepping inside the loop means one spray is gone before the next type is spawned.
    t.StepSeconds(0.52f);
    EXPECT_FALSE(h) << LaserTypeName(type);
  }
}
