/*
 * Holds the pointer on a treasure chest until it bursts, and follows its HP, its loot event and
 * the trace along the way. The chest has 4 HP and loses one per hit, so the waits are timed to
 * look once after the third hit and once after the fourth.
 */
#include <gtest/gtest.h>

#include "tests/game/field/FieldTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::FieldTestScene;
using field_test::TraceCapture;

namespace {

TEST(TresureChestCont, StruckByTheAreaItBurstsAfterItsHitsButIsNoLaserTarget) {
  FieldTestScene s;
  TraceCapture trace;
  std::vector<std::pair<int, int>> counts;
  s.watcher->gameEvent.ev_ItemCountMod.AddListener(
      [&](int index, int delta) { counts.emplace_back(index, delta); });
  auto* chest = s.PlaceBlock<TresureChestCont>({0.0f, 0.0f, 0.0f}, 4, BlockType::TreasureChest);
  chest->itemIndex = 1;
  chest->itemCount = 50;
  EXPECT_EQ(chest->GetSceneObject().GetComponent<BlockCont>(), nullptr);  // a type of its own
  s.t.StepSeconds(0.3f);

  s.Press({0.0f, 0.0f, 0.0f});
  s.t.StepSeconds(0.45f * 3 + 0.3f);
  EXPECT_TRUE(chest->main->ActiveSelf());  // three of four
  EXPECT_EQ(chest->HP, 1);
  // The chest is still alive here, so the null shows that it is not among the blocks the field
  // offers as targets.
  EXPECT_EQ(s.blocks->GetRandomBlock(), nullptr);
  s.t.StepSeconds(0.45f);
  EXPECT_FALSE(chest->main->ActiveSelf());
  s.Release();
  // The loot is counted and the object hidden some time after the burst, so both are checked only
  // after this wait.
  s.t.StepSeconds(1.1f);
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0], std::make_pair(1, 50));
  EXPECT_FALSE(chest->GetSceneObject().ActiveSelf());
  EXPECT_EQ(trace.Events("damage").size(), 4u);
  EXPECT_EQ(trace.Events("burst").size(), 1u);
  EXPECT_EQ(trace.Events("pointer").size(), 2u);
}

}  // namespace
