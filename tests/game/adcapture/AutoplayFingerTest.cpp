/*
 * Runs the autoplay finger in a small world and judges it by the pointer state it leaves in the
 * world's input. FingerFixture builds the camera, the block manager and the blocks. A test then
 * adds the finger, sets its hold and rest times, and steps frame by frame until the pointer goes
 * down, moves or lifts. The frame counts rest on a step of about 1/60 second, so a one-second hold
 * is expected to last 60 steps.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.hpp"
#include "game/adcapture/AutoplayFinger.hpp"
#include "game/field/BlockManager.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

namespace {

// A camera looking straight down on a few bare blocks the manager lists; the
// finger needs nothing more to choose and follow targets.
class FingerFixture {
 public:
  explicit FingerFixture(std::uint64_t seed = 5) : t(seed) {
    SceneObject* eye = t.world.CreateObject("Camera");
    eye->GetTransform().SetPosition({0.0f, 10.0f, 0.0f});
    // The view runs parallel to the usual up axis, which would leave LookAt no way to orient the
    // picture, so forward serves as the up direction.
    eye->GetTransform().LookAt(Vector3(0.0f), vec3::forward);
    eye->AddComponent<Camera>();
    manager = t.world.CreateObject("Field")->AddComponent<BlockManager>();
  }
  // The order of calls is the order in list_block, which one test relies on to reach a block by
  // index. The returned pointer lets a test change HP before the finger first looks.
  BlockCont* AddBlock(Vector3 at) {
    SceneObject* o = t.world.CreateObject("Block");
    o->GetTransform().SetPosition(at);
    auto* b = o->AddComponent<BlockCont>();
    b->HP = 3;
    manager->list_block.emplace_back(b);
    return b;
  }
  AutoplayFinger* AddFinger() {
    finger = t.world.CreateObject("Finger")->AddComponent<AutoplayFinger>();
    return finger;
  }
  Vector2 ScreenOf(const BlockCont* b) const {
    return Vector2(Camera::Main()->WorldToScreenPoint(b->GetTransform().Position()));
  }
  // Steps until the pointer goes down (or `limit` frames pass); false if it never does.
  bool StepUntilDown(int limit = 600) {
    // Steps before it reads the input, so on success the world still stands at the frame of the
    // touch and callers can count from there.
    for (int i = 0; i < limit; ++i) {
      t.Step();
      if (t.world.GetInput().PointerDown()) return true;
    }
    return false;
  }
  const InputState& Input() { return t.world.GetInput(); }

  testing_support::TestWorld t;
  BlockManager* manager = nullptr;
  AutoplayFinger* finger = nullptr;
};

TEST(AutoplayFingerTest, TouchesALivingBlockAndStaysOnItWhileHolding) {
  FingerFixture f;
  f.AddBlock({-2.0f, 0.0f, 1.0f})->HP = 0;  // broken: never a target
  BlockCont* alive = f.AddBlock({2.0f, 0.0f, -1.0f});
  AutoplayFinger* finger = f.AddFinger();
  // Equal limits leave nothing to chance: the hold is two seconds, about 120 steps, so the 60
  // checked below all fall inside one touch.
  finger->holdMin = finger->holdMax = 2.0f;
  ASSERT_TRUE(f.StepUntilDown());
  EXPECT_EQ(f.finger->Target(), alive);
  for (int i = 0; i < 60; ++i) {
    f.t.Step();
    ASSERT_TRUE(f.Input().PointerHeld());
    EXPECT_LE(glm::length(f.Input().PointerPosition() - f.ScreenOf(alive)),
              f.finger->wobble + 1.0f);
  }
}

TEST(AutoplayFingerTest, MovesOnToTheNearestBlockWhenItsBlockBreaks) {
  FingerFixture f;
  BlockCont* first = f.AddBlock({0.0f, 0.0f, 0.0f});
  f.AddBlock({3.0f, 0.0f, 3.0f});
  BlockCont* near = f.AddBlock({0.5f, 0.0f, 0.5f});
  AutoplayFinger* finger = f.AddFinger();
  finger->holdMin = finger->holdMax = 10.0f;
  // Only the first is alive when the finger looks, so it is the one touched.
  near->HP = 0;
  // Index 1 is the block at (3, 0, 3), added second, whose pointer was not kept.
  f.manager->list_block[1]->HP = 0;
  ASSERT_TRUE(f.StepUntilDown());
  ASSERT_EQ(f.finger->Target(), first);
  near->HP = 3;
  f.manager->list_block[1]->HP = 3;
  first->HP = 0;
  // 90 steps are 1.5 seconds, far short of the ten-second hold, so a lift in this time could not
  // come from the hold running out.
  f.t.Step(90);
  ASSERT_TRUE(f.Input().PointerHeld());  // the same touch, moved along
  EXPECT_NE(f.finger->Target(), first);
  EXPECT_LE(glm::length(f.Input().PointerPosition() - f.ScreenOf(f.finger->Target())),
            f.finger->wobble + 1.0f);
}

TEST(AutoplayFingerTest, LiftsAfterItsHoldAndTouchesAgainAfterItsRest) {
  FingerFixture f;
  f.AddBlock({0.0f, 0.0f, 0.0f});
  AutoplayFinger* finger = f.AddFinger();
  finger->holdMin = finger->holdMax = 1.0f;
  finger->restMin = finger->restMax = 0.5f;
  ASSERT_TRUE(f.StepUntilDown());
  int heldFrames = 0;
  while (!f.Input().PointerUp()) {
    f.t.Step();
    ++heldFrames;
    // Caps the loop, so a finger that stays down fails the test instead of hanging it.
    ASSERT_LT(heldFrames, 200);
  }
  EXPECT_NEAR(heldFrames, 60, 1);
  int restFrames = 0;
  while (!f.Input().PointerDown()) {
    f.t.Step();
    ++restFrames;
    ASSERT_LT(restFrames, 200);
  }
  EXPECT_NEAR(restFrames, 30, 1);
}

TEST(AutoplayFingerTest, AnEmptyFieldIsNeverTouched) {
  FingerFixture f;
  f.AddFinger();
  EXPECT_FALSE(f.StepUntilDown(300));
}

TEST(AutoplayFingerTest, GoingAwayWhileHoldingLiftsTheFinger) {
  FingerFixture f;
  f.AddBlock({0.0f, 0.0f, 0.0f});
  AutoplayFinger* finger = f.AddFinger();
  finger->holdMin = finger->holdMax = 10.0f;
  ASSERT_TRUE(f.StepUntilDown());
  f.t.Step(5);
  f.finger->SetEnabled(false);
  f.t.Step();
  EXPECT_TRUE(f.Input().PointerUp());
  EXPECT_FALSE(f.Input().PointerHeld());
}

TEST(AutoplayFingerTest, ASeededWorldReplaysTheSameTouches) {
  auto run = [](std::uint64_t seed) {
    FingerFixture f(seed);
    // Spreads the blocks over x from -2.5 to 2.5 while z cycles through -1, 0 and 1; i = 4 lands
    // at (1.5, 0, 0).
    for (int i = 0; i < 6; ++i) f.AddBlock({-2.5f + i, 0.0f, (i % 3) - 1.0f});
    AutoplayFinger* finger = f.AddFinger();
    finger->holdMin = 0.5f;
    finger->holdMax = 1.5f;
    std::vector<Vector2> path;
    for (int i = 0; i < 400; ++i) {
      f.t.Step();
      if (f.Input().PointerDown()) path.push_back(f.Input().PointerPosition());
    }
    return path;
  };
  const std::vector<Vector2> a = run(11);
  // Two empty paths would also compare equal, so the run must first show a few touches.
  EXPECT_GE(a.size(), 3u);
  EXPECT_EQ(a, run(11));
  EXPECT_NE(a, run(12));
}

}  // namespace
