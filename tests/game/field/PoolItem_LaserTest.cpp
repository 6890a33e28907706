#include <gtest/gtest.h>

#include "game/field/LaserController.hpp"
#include "tests/game/field/LaserTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::LaserTestScene;
using field_test::TraceCapture;

namespace {

float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }

int LiveSparks(const World& w) {
  int n = 0;
  for (Transform* root : w.RootTransforms()) {
    n += root->GetSceneObject().Name().rfind("LaserSpark_", 0) == 0 ? 1 : 0;
  }
  return n;
}

TEST(PoolItem_Laser, ShowsTheShotOverItsTargetHitsASecondLaterThenHides) {
  TraceCapture trace;
  LaserTestScene s(1000, false);
  s.blocks->CreateBlock(1);
  BlockCont* block = s.blocks->list_block[0].Get();
  block->GetTransform().SetLocalPosition({1.0f, 0.0f, -2.0f});
  const Vector3 at = block->GetTransform().Position();

  PoolItem_Laser* item = s.pool->Set_Laser(LaserType::Red, block);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->GetSceneObject().ActiveSelf());
  EXPECT_EQ(item->targetBlock.Get(), block);
  EXPECT_LT(Distance(item->eff_laser->GetTransform().Position(), at + Vector3(0, 2.5f, 0)), 1e-4f);
  EXPECT_LT(Distance(item->eff_hit->GetTransform().Position(), at + Vector3(0, 0.05f, 0)), 1e-4f);
  EXPECT_TRUE(item->eff_laser->IsPlaying());
  EXPECT_TRUE(item->eff_hit->IsPlaying());

  s.t.StepSeconds(0.95f);
  EXPECT_EQ(block->HP, 1000);
  s.t.StepSeconds(0.1f);
  EXPECT_EQ(block->HP, 900);
  EXPECT_FALSE(item->eff_laser->IsEmitting());       // stopped with the hit ...
  EXPECT_TRUE(item->GetSceneObject().ActiveSelf());  // ... and fading out
  s.t.StepSeconds(0.25f);
  EXPECT_FALSE(item->GetSceneObject().ActiveSelf());

  const auto sounds = trace.Events("sound");
  ASSERT_EQ(sounds.size(), 1u);  // the zap; no pickaxe hit sound for a laser
  EXPECT_EQ(sounds[0]["index"], 2);
}

TEST(PoolItem_Laser, TheBeamReachesDownToTheBlockAndSparksWhereItLands) {
  LaserTestScene s(1000, false);
  s.blocks->CreateBlock(1);
  BlockCont* block = s.blocks->list_block[0].Get();
  // The field draws each block a size; this one pops in at exactly one.
  block->GetTransform().SetLocalScale(Vector3(1.0f));
  block->Init();
  s.t.StepSeconds(0.3f);  // popped in to full size, its collider in place for the ray
  PoolItem_Laser* item = s.pool->Set_Laser(LaserType::Blue, block);
  s.t.Step(3);
  const auto* beam = item->eff_laser->GetSceneObject().GetComponent<LaserController>();
  ASSERT_NE(beam, nullptr);
  // The test block's top is 0.5 up: the beam stops 2 units below its muzzle.
  const float expected = 2.0f * 10.0f / beam->width / 10.0f / beam->OvarAll_Size;
  EXPECT_NEAR(beam->CurrentLengthScale(), expected, 1e-3f);
  const Vector3 core = beam->laser_add->GetTransform().Position();
  EXPECT_LT(Distance(core, block->GetTransform().Position() + Vector3(0, 1.5f, 0)), 1e-3f);
  EXPECT_GT(LiveSparks(s.t.world), 0);

  // Sparks stop with the beam and clear away on their own.
  s.t.StepSeconds(2.0f);
  EXPECT_FALSE(item->GetSceneObject().ActiveSelf());
  EXPECT_EQ(LiveSparks(s.t.world), 0);
}

TEST(PoolItem_Laser, ATargetThatBurstMeanwhileIgnoresTheHit) {
  TraceCapture trace;
  LaserTestScene s(3, false);
  s.blocks->CreateBlock(1);
  BlockCont* block = s.blocks->list_block[0].Get();
  s.pool->Set_Laser(LaserType::Blue, block);
  block->Damage(5, false);
  s.t.StepSeconds(1.5f);
  const auto damage = trace.Events("damage");
  ASSERT_EQ(damage.size(), 1u);  // only the burst itself
  EXPECT_EQ(damage[0]["amount"], 5);
  EXPECT_EQ(trace.Events("burst").size(), 1u);
}

TEST(PoolItem_Laser, ATargetDestroyedMeanwhileIsLeftAlone) {
  LaserTestScene s(1000, false);
  s.blocks->CreateBlock(1);
  PoolItem_Laser* item = s.pool->Set_Laser(LaserType::Red, s.blocks->list_block[0].Get());
  s.t.world.DestroyImmediate(&s.blocks->list_block[0]->GetSceneObject());
  s.t.StepSeconds(1.5f);
  EXPECT_FALSE(item->GetSceneObject().ActiveSelf());  // the shot still ends and goes back
  EXPECT_FALSE(item->targetBlock);
}

}  // namespace
