/*
 * Follows one flying item icon through its stages by stepping the world and reading position,
 * scale and active state. An icon pops up and scatters for about half a second, waits a tenth of a
 * second per place in its burst, flies to the target, then shrinks and switches itself off if set
 * to return. The frame counts in the tests are chosen to land inside one stage, so a change to a
 * duration or delay shifts what they see.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/World.hpp"
#include "engine/tween/TweenManager.hpp"
#include "game/ui/ItemIcons.hpp"
#include "game/ui/UI_MoveItemCont.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// Start and target lie about a thousand units apart, so even one frame of flight moves the icon by
// more than the one unit the tests look for.
const Vector3 kBase{300.0f, 800.0f, 0.0f};
const Vector3 kTarget{100.0f, 1800.0f, 0.0f};

// One icon on its own, as the pool's template builds it.
struct UnitScene {
  TestWorld t;
  UI_MoveItemCont* unit = nullptr;

  // Range and rate multiply into the scatter reach: the defaults give 120 units.
  explicit UnitScene(float positionRange = 120.0f, float moveRate = 1.0f,
                     bool endNotActive = true) {
    t.world.BuildScene([&](World& w) {
      SceneObject* o = w.CreateObject("ItemIcon");
      unit = o->AddComponent<UI_MoveItemCont>();
      unit->image_icon = o->AddComponent<Image>();
      unit->positionRange = positionRange;
      unit->moveRate = moveRate;
      unit->isMoveEndNotActive = endNotActive;
    });
    t.Step();
  }

  Vector3 Position() const { return unit->GetTransform().Position(); }
  // The target goes before the start point in the call, and order is the place in the burst that
  // sets the wait.
  void Launch(int order) {
    unit->UnitActivate_SetPosi(ItemIcons::Get("ore_blue"), kTarget, kBase, order);
  }
};

float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }

}  // namespace

TEST(UI_MoveItemCont, PopsScattersFliesAndReturnsToThePool) {
  UnitScene s;
  // Switched off first, as an idle icon in the pool would be, so that the launch itself has to
  // switch it on.
  s.unit->GetSceneObject().SetActive(false);
  s.Launch(0);
  EXPECT_TRUE(s.unit->isActive());
  EXPECT_TRUE(s.unit->GetSceneObject().ActiveSelf());
  EXPECT_EQ(s.unit->image_icon->GetSprite(), ItemIcons::Get("ore_blue"));
  EXPECT_EQ(s.Position(), kBase);
  EXPECT_EQ(s.unit->GetTransform().LocalScale(), Vector3(0.0f));
  EXPECT_TRUE(s.unit->moveTarget.IsPlaying());

  s.t.StepSeconds(0.35f);
  EXPECT_NEAR(s.unit->GetTransform().LocalScale().x, 1.0f, 1e-5f);
  s.t.StepSeconds(0.9f);  // 1.25 s: flight over, shrinking
  EXPECT_NEAR(Distance(s.Position(), kTarget), 0.0f, 1e-3f);
  EXPECT_TRUE(s.unit->isActive());
  s.t.StepSeconds(0.35f);
  EXPECT_FALSE(s.unit->isActive());
  EXPECT_FALSE(s.unit->GetSceneObject().ActiveSelf());
}

TEST(UI_MoveItemCont, FifthIconHoldsItsScatterPointForFourTenths) {
  UnitScene s;
  // Order 4 waits 0.4 s after the scatter, so it leaves at about 0.9 s: still at frame 53, moving
  // by frame 56.
  s.Launch(4);
  s.t.Step(31);  // 0.52 s: scattered
  const Vector3 scatter = s.Position();
  EXPECT_GT(Distance(scatter, kBase), 1.0f);
  s.t.Step(22);  // 0.88 s: still waiting
  EXPECT_EQ(s.Position(), scatter);
  s.t.Step(3);  // 0.93 s: on its way
  EXPECT_GT(Distance(s.Position(), scatter), 1.0f);
  s.t.StepSeconds(0.7f);
  EXPECT_NEAR(Distance(s.Position(), kTarget), 0.0f, 1e-3f);

  UnitScene first;
  first.Launch(0);
  first.t.Step(33);  // 0.55 s: the first icon leaves at once
  first.t.Step(1);
  const Vector3 a = first.Position();
  first.t.Step(1);
  EXPECT_GT(Distance(first.Position(), a), 1.0f);
}

TEST(UI_MoveItemCont, NoScatterStillWaitsAndFlies) {
  struct Case {
    float range;
    float rate;
  };
  // Either factor at zero leaves no reach. The icon must stay on its start point and still keep
  // the timing, so with order 2 it leaves at about 0.7 s.
  for (const Case c : {Case{0.0f, 1.0f}, Case{120.0f, 0.0f}}) {
    UnitScene s(c.range, c.rate);
    s.Launch(2);
    s.t.Step(31);
    EXPECT_EQ(s.Position(), kBase) << c.range << " x " << c.rate;
    s.t.Step(10);  // 0.68 s: waiting its 0.2 s
    EXPECT_EQ(s.Position(), kBase);
    s.t.StepSeconds(0.8f);
    EXPECT_NEAR(Distance(s.Position(), kTarget), 0.0f, 1e-3f);
    s.t.StepSeconds(0.35f);
    EXPECT_FALSE(s.unit->isActive());
  }
}

TEST(UI_MoveItemCont, ScatterLiesBetweenAQuarterAndTheWholeReach) {
  // The reach is 80 x 1.5 = 120, so each scatter point must lie 30 to 120 units from the start.
  UnitScene s(80.0f, 1.5f);
  const float reach = 80.0f * 1.5f;
  float nearest = reach;
  float farthest = 0.0f;
  std::set<int> quadrants;
  // Each launch interrupts the one before while it is still waiting, and must start again from
  // kBase for the offsets to be comparable.
  for (int i = 0; i < 200; ++i) {
    s.Launch(1);
    s.t.Step(32);  // held at the scatter point until 0.6 s
    const Vector3 offset = s.Position() - kBase;
    const float d = glm::length(offset);
    ASSERT_GE(d, reach * 0.25f - 1e-3f);
    ASSERT_LE(d, reach + 1e-3f);
    ASSERT_EQ(offset.z, 0.0f);
    nearest = std::min(nearest, d);
    farthest = std::max(farthest, d);
    // Packs the signs of x and y into a number from 0 to 3, one per quadrant.
    quadrants.insert((offset.x >= 0 ? 1 : 0) + (offset.y >= 0 ? 2 : 0));
  }
  // Bounds alone would accept a fixed distance. Over 200 launches some must fall below 36 and some
  // above 114, which shows that the whole band is used.
  EXPECT_LT(nearest, reach * 0.3f);
  EXPECT_GT(farthest, reach * 0.95f);
  EXPECT_EQ(quadrants.size(), 4u);
}

TEST(UI_MoveItemCont, KeptAtTheTargetWhenNotSetToReturn) {
  UnitScene s(120.0f, 1.0f, false);
  s.Launch(0);
  s.t.StepSeconds(2.0f);
  EXPECT_NEAR(Distance(s.Position(), kTarget), 0.0f, 1e-3f);
  EXPECT_TRUE(s.unit->isActive());
  EXPECT_TRUE(s.unit->GetSceneObject().ActiveSelf());
  EXPECT_NEAR(s.unit->GetTransform().LocalScale().x, 1.0f, 1e-5f);
}

TEST(UI_MoveItemCont, DestroyedMidFlightLeavesNothingRunning) {
  // With order 3 the icon leaves at about 0.8 s, so these moments catch the scatter, the departure
  // and a later point.
  for (float at : {0.2f, 0.8f, 1.3f}) {
    UnitScene s;
    s.Launch(3);
    s.t.StepSeconds(at);
    s.t.world.Destroy(&s.unit->GetSceneObject());
    s.t.Step();
    // Runs past the end of a normal flight, so a tween left behind would have had its chance to
    // touch the destroyed object.
    s.t.StepSeconds(2.0f);
    EXPECT_EQ(s.t.world.Service<TweenManager>().ActiveCount(), 0) << at;
  }
}
