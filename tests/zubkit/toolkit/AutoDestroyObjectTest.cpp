/*
 * Steps a headless world frame by frame and checks when a timed component destroys its object,
 * deactivates it or leaves it alone. Make sets the component's fields inside the object's build,
 * FateOf reads the outcome through a handle that can outlive the object, and Routines asks the
 * scheduler how many counts remain. Steps are 1/60 s, so half a second means 29 untouched frames
 * and an effect on the 30th.
 */
#include <gtest/gtest.h>

#include "engine/async/AsyncScheduler.hpp"
#include "engine/core/Object.hpp"
#include "tests/support/TestWorld.hpp"
#include "tests/zubkit/toolkit/ActivationTestScene.hpp"
#include "zubkit/toolkit/AutoDestroyObject.hpp"

namespace {

using engine::SceneObject;
using Zubkit::AutoDestroyObject;

enum class Fate { Kept, Inactive, Destroyed };

class AutoDestroyObjectTest : public ::testing::Test {
 protected:
  engine::Handle<SceneObject> Make(float seconds, bool justInactive) {
    return activation_test::Build(t.world, "timed", [&](SceneObject& o) {
      auto* c = o.AddComponent<AutoDestroyObject>();
      c->autoDestroy_sec = seconds;
      c->JustInactive = justInactive;
      component = c;
    });
  }
  static Fate FateOf(const engine::Handle<SceneObject>& o) {
    // Must come first: a handle to a destroyed object tests false and there is nothing left to ask
    // for ActiveSelf.
    if (!o) return Fate::Destroyed;
    return o->ActiveSelf() ? Fate::Kept : Fate::Inactive;
  }
  std::size_t Routines() { return t.world.Service<engine::AsyncScheduler>().RoutineCount(); }

  testing_support::TestWorld t;
  // Set by the latest Make and owned by its object, so use it only while that object lives.
  AutoDestroyObject* component = nullptr;
};

struct DelayCase {
  const char* name;
  float seconds;
  bool justInactive;
  int framesBefore;  // frames (of 1/60 s) it is still untouched
  Fate after;        // one frame later
};

TEST_F(AutoDestroyObjectTest, ActsOnceItsDelayOfScaledTimeHasPassed) {
  const DelayCase cases[] = {
      {"ZeroKeeps", 0.0f, false, 600, Fate::Kept},
      {"NegativeKeeps", -1.0f, false, 600, Fate::Kept},
      {"DefaultSecondDestroys", 1.0f, false, 59, Fate::Destroyed},
      {"HalfSecondDestroys", 0.5f, false, 29, Fate::Destroyed},
      {"JustInactiveDeactivates", 0.5f, true, 29, Fate::Inactive},
  };
  for (const DelayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Handle<SceneObject> o = Make(c.seconds, c.justInactive);
    t.Step(c.framesBefore);
    EXPECT_EQ(FateOf(o), Fate::Kept);
    t.Step();
    EXPECT_EQ(FateOf(o), c.after);
    // One more frame, because a routine bound to a destroyed object is dropped only when the next
    // frame starts.
    t.Step();
    EXPECT_EQ(Routines(), 0u);
    // Kept and inactive objects outlive their row; the rows share one world.
    if (o) t.world.DestroyImmediate(o.Get());
  }
}

TEST_F(AutoDestroyObjectTest, APausedGameHoldsTheDelay) {
  const engine::Handle<SceneObject> o = Make(0.5f, false);
  t.Step(20);
  t.world.GetTime().timeScale = 0.0f;
  t.Step(600);
  EXPECT_EQ(FateOf(o), Fate::Kept);
  t.world.GetTime().timeScale = 1.0f;
  t.Step(9);  // 29 frames of scaled time so far
  EXPECT_EQ(FateOf(o), Fate::Kept);
  t.Step();
  EXPECT_EQ(FateOf(o), Fate::Destroyed);
}

TEST_F(AutoDestroyObjectTest, SettingTheDelayStartsAnotherCountEvenWhileOneRuns) {
  const engine::Handle<SceneObject> o = Make(0.5f, true);
  t.Step(10);
  // Set at frame 10, this count of 15 frames ends at frame 25, while the first still ends at frame
  // 30.
  component->SetAutoDestroySec(0.25f);
  EXPECT_FLOAT_EQ(component->autoDestroy_sec, 0.25f);
  EXPECT_EQ(Routines(), 2u);
  t.Step(14);
  EXPECT_EQ(FateOf(o), Fate::Kept);
  t.Step();  // the newer, shorter count ends first
  EXPECT_EQ(FateOf(o), Fate::Inactive);
  // Switched on again so that the first count's own deactivation, five frames later, can be seen.
  o->SetActive(true);
  t.Step(5);  // and the first one still acts at its own time
  EXPECT_EQ(FateOf(o), Fate::Inactive);
  EXPECT_EQ(Routines(), 0u);
}

TEST_F(AutoDestroyObjectTest, SettingTheDelayOnAKeptObjectStartsTheCount) {
  const engine::Handle<SceneObject> o = Make(0.0f, false);
  t.Step(5);
  component->SetAutoDestroySec(0.5f);
  t.Step(29);
  EXPECT_EQ(FateOf(o), Fate::Kept);
  t.Step();
  EXPECT_EQ(FateOf(o), Fate::Destroyed);
}

TEST_F(AutoDestroyObjectTest, AnObjectDestroyedMeanwhileEndsTheCountUntouched) {
  const engine::Handle<SceneObject> o = Make(0.5f, false);
  // A second count beside the one from Make, so two routines are pending when the object goes.
  component->SetAutoDestroySec(0.5f);
  t.Step(10);
  t.world.Destroy(o.Get());
  t.Step();
  ASSERT_FALSE(o);
  t.Step();  // bound routines are dropped at the next frame's start, never resumed
  EXPECT_EQ(Routines(), 0u);
  // Well past the 30 frames of either count, so a late action on the dead object would have logged
  // its error by now.
  t.Step(60);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error), 0);
}

}  // namespace
