/*
 * Checks the pickaxe side of the pool: how many swing items it makes, when it reuses them, where
 * it places them and how one swing runs. Set_Pickaxe hands out an item whose object is active, and
 * the item hides itself when its half-second swing is over, which makes it free for the next call.
 * The tests therefore steer reuse by stepping time between calls: no step forces new items, 0.55 s
 * frees them all.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/game/field/FieldTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::FieldTestScene;

namespace {

// Compares the yaw in degrees with a small tolerance, since the angle is worked out in floats.
bool Mirrored(const PoolItem_Pickaxe* item) {
  return std::abs(item->GetTransform().EulerAngles().y - 180.0f) < 1e-3f;
}

TEST(PoolManager, FiveSimultaneousHitsMakeFiveThenReuseThem) {
  FieldTestScene s;
  std::set<PoolItem_Pickaxe*> first;
  for (int i = 0; i < 5; ++i)
    first.insert(s.pool->Set_Pickaxe({static_cast<float>(i), 0.0f, 0.0f}));
  // No time has passed between the calls, so no item could be free and the set must hold five
  // different pointers.
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(s.pool->pool_pickaxe.size(), 5u);
  for (PoolItem_Pickaxe* item : first) {
    EXPECT_TRUE(item->GetSceneObject().ActiveSelf());
    EXPECT_EQ(item->GetTransform().Parent(), &s.pool->container_item->GetTransform());
  }

  s.t.StepSeconds(0.55f);  // every swing is over
  for (PoolItem_Pickaxe* item : first) EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
  std::set<PoolItem_Pickaxe*> second;
  for (int i = 0; i < 5; ++i)
    second.insert(s.pool->Set_Pickaxe({0.0f, 0.0f, static_cast<float>(i)}));
  // Comparing sets leaves the order open: the pool may hand the five back in any sequence, but no
  // new one may appear.
  EXPECT_EQ(second, first);
  EXPECT_EQ(s.pool->pool_pickaxe.size(), 5u);
  // A sixth while all five swing needs a new one.
  s.pool->Set_Pickaxe(vec3::zero);
  EXPECT_EQ(s.pool->pool_pickaxe.size(), 6u);
}

TEST(PoolManager, SwingsBeyondThePoolsLimitAreNotShown) {
  FieldTestScene s;
  for (int i = 0; i < PoolManager::kMaxPickaxes; ++i)
    ASSERT_NE(s.pool->Set_Pickaxe(vec3::zero), nullptr);
  // With all items busy at the limit the call returns null and logs no error, so callers must be
  // ready for a null item.
  EXPECT_EQ(s.pool->Set_Pickaxe(vec3::zero), nullptr);
  EXPECT_EQ(s.pool->pool_pickaxe.size(), static_cast<std::size_t>(PoolManager::kMaxPickaxes));
  EXPECT_EQ(s.t.CountLogs(LogLevel::Error), 0);
  s.t.StepSeconds(0.55f);
  EXPECT_NE(s.pool->Set_Pickaxe(vec3::zero), nullptr) << "a finished swing is free again";
}

TEST(PoolManager, AboutHalfOfTheSwingsAreMirroredAndEachIsPlacedOnItsBlock) {
  FieldTestScene s;
  int mirrored = 0;
  for (int i = 0; i < 200; ++i) {
    const Vector3 at{0.01f * static_cast<float>(i), 0.0f, 1.0f};
    PoolItem_Pickaxe* item = s.pool->Set_Pickaxe(at);
    EXPECT_NEAR(glm::length(item->GetTransform().Position() - at), 0.0f, 1e-4f);
    const bool flipped = Mirrored(item);
    // An unmirrored swing must have no rotation at all. The dot product is taken without its sign
    // because q and -q are the same rotation.
    EXPECT_TRUE(flipped ||
                std::abs(glm::dot(item->GetTransform().Rotation(), quat::identity)) > 0.9999f);
    mirrored += flipped ? 1 : 0;
    s.t.StepSeconds(0.55f);
  }
  EXPECT_EQ(s.pool->pool_pickaxe.size(), 1u);  // one at a time: always the same item
  // A fair draw gives about 100 of 200 with a standard deviation near 7, so these bounds lie more
  // than four deviations out.
  EXPECT_GT(mirrored, 70);
  EXPECT_LT(mirrored, 130);
}

TEST(PoolItem_Pickaxe, SwingsOutAndBackInHalfASecondThenReturnsToThePool) {
  FieldTestScene s;
  PoolItem_Pickaxe* item = s.pool->Set_Pickaxe(vec3::zero);
  Transform& pivot = item->obj_rotate->GetTransform();
  EXPECT_NEAR(pivot.LocalEulerAngles().z, 0.0f, 1e-3f);
  float furthest = 0.0f;
  float at = 0.0f;
  // The cap of 40 frames, about 0.67 s, ends the loop even if the item never hides.
  for (int i = 0; i < 40 && item->GetSceneObject().ActiveSelf(); ++i) {
    s.t.Step();
    const float z = pivot.LocalEulerAngles().z;
    // The upper bound keeps an angle reported as just under 360, a hair below zero, from counting
    // as the furthest point.
    if (z < 180.0f && z > furthest) {
      furthest = z;
      // The step has already run, so frame i ends at (i + 1) / 60 s: the expected peak at 0.25 s
      // is i = 14.
      at = static_cast<float>(i + 1) / 60.0f;
    }
  }
  EXPECT_NEAR(furthest, 55.0f, 1e-2f);
  EXPECT_NEAR(at, 0.25f, 1.5f / 60.0f);
  EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
  EXPECT_NEAR(pivot.LocalEulerAngles().z, 0.0f, 1e-2f);
}

TEST(PoolItem_Pickaxe, ShowsTheModelOfTheLivePickaxeIndex) {
  DebugGameParam second;
  second.pickaxeModelIndex = 1;
  DebugGameParam outOfRange;
  // The item has two models, so index 7 matches neither and both must stay hidden.
  outOfRange.pickaxeModelIndex = 7;
  FieldTestScene s(second, outOfRange);
  PoolItem_Pickaxe* item = s.pool->Set_Pickaxe(vec3::zero);
  EXPECT_FALSE(item->obj_pickaxe[0]->ActiveSelf());
  EXPECT_TRUE(item->obj_pickaxe[1]->ActiveSelf());
  // The first swing has to finish, or the second call would take a new item and this one would
  // still show the old model.
  s.t.StepSeconds(0.55f);
  s.watcher->Set_SelectGameParam(1);
  s.pool->Set_Pickaxe(vec3::zero);
  EXPECT_FALSE(item->obj_pickaxe[0]->ActiveSelf());
  EXPECT_FALSE(item->obj_pickaxe[1]->ActiveSelf());
}

TEST(PoolItem_Pickaxe, HiddenMidSwingStartsCleanWhenReused) {
  FieldTestScene s;
  PoolItem_Pickaxe* item = s.pool->Set_Pickaxe(vec3::zero);
  s.t.StepSeconds(0.2f);
  // Hidden 0.2 s into its swing and reused 0.1 s later. Had the old swing kept running, it would
  // end 0.2 s into the new one, well before the check at 0.4 s.
  item->GetSceneObject().SetActive(false);
  s.t.StepSeconds(0.1f);
  EXPECT_EQ(s.pool->Set_Pickaxe(vec3::zero), item);
  s.t.StepSeconds(0.4f);  // the old swing's end must not cut this one short
  EXPECT_TRUE(item->GetSceneObject().ActiveSelf());
  s.t.StepSeconds(0.15f);
  EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
}

TEST(PoolManager, SecondPoolRemovesItsObject) {
  FieldTestScene s;
  SceneObject* other = s.t.world.CreateObject("otherPool");
  other->AddComponent<PoolManager>();
  s.t.Step();
  // The pool that was there first stays the instance, and the newcomer goes together with its
  // whole object within one frame.
  EXPECT_EQ(PoolManager::Inst(), s.pool);
  EXPECT_EQ(s.t.world.Find("otherPool"), nullptr);
}

}  // namespace
