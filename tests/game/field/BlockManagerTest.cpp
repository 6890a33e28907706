#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "game/scenes/MineSceneStart.hpp"
#include "tests/game/field/FieldTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::FieldTestScene;
using field_test::Kind;
using field_test::OnlyKind;
using field_test::TraceCapture;

namespace {

class BlockManagerTest : public ::testing::Test {
 protected:
  // Bursts `block` with a laser-style hit and waits until it is back in the pool.
  void BurstAndPool(BlockCont* block) {
    block->Damage(1000, false);
    s.t.StepSeconds(1.5f);
    ASSERT_FALSE(block->GetSceneObject().ActiveSelf());
  }

  FieldTestScene s;
  std::shared_ptr<SO_BlockData> stone = OnlyKind(Kind("Stone", BlockType::Stone, 100, 3, 1, 3));
  std::shared_ptr<SO_BlockData> gold = OnlyKind(Kind("Gold", BlockType::Gold, 100, 5, 1, 10));
};

TEST_F(BlockManagerTest, SpawnsStayInsideTheTileShareAndTurnOnlyAboutY) {
  TraceCapture trace;
  s.blocks->CreateBlock(300);
  s.t.Step(4);  // more than one frame's share: the rest come over the next frames
  ASSERT_EQ(s.blocks->list_block.size(), 300u);
  float widest = 0.0f;
  for (const auto& h : s.blocks->list_block) {
    const Transform& t = h->GetTransform();
    EXPECT_LE(std::abs(t.LocalPosition().x), 4.25f);  // 10 x 0.5 x 0.85
    EXPECT_LE(std::abs(t.LocalPosition().z), 4.25f);
    EXPECT_EQ(t.LocalPosition().y, 0.0f);
    widest = std::max({widest, std::abs(t.LocalPosition().x), std::abs(t.LocalPosition().z)});
    const Vector3 up = t.LocalRotation() * vec3::up;
    EXPECT_NEAR(up.y, 1.0f, 1e-4f);
    EXPECT_EQ(h->GetTransform().Parent(), &s.container->GetTransform());
    EXPECT_EQ(h->HP, h->HP_Max);
  }
  EXPECT_GT(widest, 4.0f);  // the whole share is used
  s.t.StepSeconds(0.3f);    // pop-ins done: each block ends on its drawn size
  for (const auto& h : s.blocks->list_block) {
    const Vector3 scale = h->GetTransform().LocalScale();
    EXPECT_GE(scale.x, 0.85f - 1e-4f);
    EXPECT_LE(scale.x, 1.15f + 1e-4f);
  }
  EXPECT_EQ(trace.Events("spawn").size(), 300u);
}

TEST_F(BlockManagerTest, QueuedBlocksWaitWhileTheHubHoldsTheGame) {
  s.t.Step();  // the hub runs
  s.blocks->CreateBlock(100);
  ASSERT_EQ(s.blocks->list_block.size(), static_cast<std::size_t>(BlockManager::kSpawnsPerFrame));
  s.hub->SetUpdateReady(false);  // the upgrade panel opens, say
  s.t.Step(5);
  EXPECT_EQ(s.blocks->list_block.size(), static_cast<std::size_t>(BlockManager::kSpawnsPerFrame));
  EXPECT_EQ(s.blocks->PendingCount(), 100 - BlockManager::kSpawnsPerFrame);
  s.hub->SetUpdateReady(true);
  s.t.Step();
  EXPECT_EQ(s.blocks->list_block.size(), 100u);
  EXPECT_EQ(s.blocks->PendingCount(), 0);
}

TEST_F(BlockManagerTest, BurstBlocksAreReusedOnlyForTheirOwnKind) {
  s.blocks->so_blockData = gold;
  s.blocks->CreateBlock(1);
  BlockCont* goldBlock = s.blocks->list_block[0].Get();
  EXPECT_EQ(goldBlock->HP, 5);
  BurstAndPool(goldBlock);

  s.blocks->so_blockData = stone;
  s.blocks->CreateBlock(1);  // the hidden gold does not serve a stone draw
  ASSERT_EQ(s.blocks->list_block.size(), 2u);
  BlockCont* stoneBlock = s.blocks->list_block[1].Get();
  EXPECT_EQ(stoneBlock->BlockType(), BlockType::Stone);
  EXPECT_EQ(stoneBlock->HP, 3);
  BurstAndPool(stoneBlock);

  s.blocks->CreateBlock(1);  // the hidden stone does
  EXPECT_EQ(s.blocks->list_block.size(), 2u);
  EXPECT_TRUE(stoneBlock->GetSceneObject().ActiveSelf());
  EXPECT_EQ(stoneBlock->HP, 3);
  EXPECT_FALSE(goldBlock->GetSceneObject().ActiveSelf());
}

TEST_F(BlockManagerTest, ChestCallTwiceMakesTwoThenReusesAHiddenOne) {
  s.blocks->CreateChest_CNT();
  s.blocks->CreateChest_CNT();
  ASSERT_EQ(s.blocks->list_block.size(), 2u);
  BlockCont* first = s.blocks->list_block[0].Get();
  for (const auto& h : s.blocks->list_block) {
    EXPECT_EQ(h->BlockType(), BlockType::TreasureChest);
    EXPECT_EQ(h->GetTransform().LocalPosition(), vec3::zero);
    EXPECT_EQ(h->HP, 3);
    EXPECT_EQ(h->itemIndex, 2);
    EXPECT_EQ(h->itemCount, 20);
  }
  BurstAndPool(first);
  first->HP_Max = 1;  // whatever it holds, the table's numbers come back
  s.blocks->CreateChest_CNT();
  EXPECT_EQ(s.blocks->list_block.size(), 2u);
  EXPECT_TRUE(first->GetSceneObject().ActiveSelf());
  EXPECT_EQ(first->HP, 3);
}

TEST_F(BlockManagerTest, LaserTargetIsTheOldestLivingBlock) {
  EXPECT_EQ(s.blocks->GetRandomBlock(), nullptr);
  s.blocks->CreateBlock(3);
  BlockCont* oldest = s.blocks->list_block[0].Get();
  for (int i = 0; i < 5; ++i) EXPECT_EQ(s.blocks->GetRandomBlock(), oldest);
  oldest->Damage(2, false);
  EXPECT_EQ(s.blocks->GetRandomBlock(), oldest);  // still alive
  oldest->Damage(1, false);                       // exactly 0 left
  EXPECT_EQ(s.blocks->GetRandomBlock(), s.blocks->list_block[1].Get());
  s.blocks->list_block[1]->Damage(1000, false);
  s.blocks->list_block[2]->Damage(1000, false);
  EXPECT_EQ(s.blocks->GetRandomBlock(), nullptr);
}

TEST_F(BlockManagerTest, PlacedBlocksAndChestsAreNeverLaserTargets) {
  s.PlaceBlock({0.0f, 0.0f, 0.0f});
  s.PlaceBlock<TresureChestCont>({1.0f, 0.0f, 0.0f}, 3, BlockType::TreasureChest);
  EXPECT_EQ(s.blocks->GetRandomBlock(), nullptr);
}

TEST_F(BlockManagerTest, HubDrivenTicksSpawnCreateCountEverySetDuration) {
  s.hub->ev_Update.AddListener([this] { s.blocks->OnUpdate(); });
  s.t.StepSeconds(2.9f);
  EXPECT_TRUE(s.blocks->list_block.empty());  // the first pause is 3 s
  s.t.StepSeconds(0.2f);
  const std::size_t first = s.blocks->list_block.size();
  EXPECT_TRUE(first == 3u || first == 4u) << first;
  EXPECT_GE(s.blocks->duration, 1.5f);
  EXPECT_LE(s.blocks->duration, 3.0f);
  EXPECT_LT(s.blocks->timter, 0.2f);
  s.t.StepSeconds(s.blocks->duration);
  EXPECT_GT(s.blocks->list_block.size(), first);
}

TEST_F(BlockManagerTest, TemplateWithoutABlockIsReportedAndNotKept) {
  BlockData bare = Kind("Bare", BlockType::Stone, 100, 3, 1, 3);
  bare.blockTemplate = {"Bare", [](SceneObject&) {}};
  s.blocks->so_blockData = OnlyKind(bare);
  const std::size_t objects = s.t.world.ObjectCount();
  s.blocks->CreateBlock(2);
  s.t.Step();
  EXPECT_TRUE(s.blocks->list_block.empty());
  EXPECT_EQ(s.t.world.ObjectCount(), objects);
  EXPECT_EQ(s.t.CountLogs(LogLevel::Error, "has no BlockCont"), 2);
}

TEST_F(BlockManagerTest, ATemplateSetUpAsAnotherKindIsReportedOnce) {
  BlockData gold = Kind("OddGold", BlockType::Gold, 50, 3, 1, 3);
  gold.blockType = BlockType::Stone;
  BlockData red = Kind("OddRed", BlockType::Red, 50, 3, 2, 3);
  red.blockType = BlockType::Blue;
  s.blocks->so_blockData = std::make_shared<SO_BlockData>(SO_BlockData{{gold, red}});
  s.blocks->CreateBlock(40);
  ASSERT_EQ(s.blocks->list_block.size(), 40u);
  for (const auto& h : s.blocks->list_block) {
    EXPECT_TRUE(h->BlockType() == BlockType::Stone || h->BlockType() == BlockType::Blue);
  }
  EXPECT_EQ(s.t.CountLogs(LogLevel::Warning, "is set up as kind"), 2);
  EXPECT_EQ(s.t.CountLogs(LogLevel::Warning, "'Block_OddGold' is set up as kind Gold"), 1);
}

TEST_F(BlockManagerTest, NothingToDrawOrPlaceIsReported) {
  s.blocks->so_blockData = nullptr;
  s.blocks->CreateBlock(1);
  s.blocks->CreateChest_CNT();
  s.blocks->so_blockData = stone;  // no chest kind in it
  s.blocks->CreateChest_CNT();
  EXPECT_TRUE(s.blocks->list_block.empty());
  EXPECT_EQ(s.t.CountLogs(LogLevel::Error), 3);
}

}  // namespace

namespace {

// Every block keeps the size the field drew for it once its pop-in is over.
TEST(BlockManagerPopIn, BlocksPopInToTheirDrawnSizes) {
  FieldTestScene s;
  s.blocks->CreateBlock(12);
  s.t.StepSeconds(0.5f);  // well past the pop-in
  std::vector<float> popped;
  for (const auto& h : s.blocks->list_block) popped.push_back(h->GetTransform().LocalScale().x);
  s.t.StepSeconds(1.0f);
  float smallest = 2.0f, largest = 0.0f;
  for (std::size_t i = 0; i < popped.size(); ++i) {
    const engine::Vector3 size = s.blocks->list_block[i]->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(size.x, popped[i]);  // and stays so
    EXPECT_FLOAT_EQ(size.y, size.x);
    EXPECT_FLOAT_EQ(size.z, size.x);
    smallest = std::min(smallest, size.x);
    largest = std::max(largest, size.x);
  }
  EXPECT_GE(smallest, 0.85f);
  EXPECT_LE(largest, 1.15f);
  EXPECT_GT(largest - smallest, 0.05f);  // not all one size
}

}  // namespace

namespace {

// Tuning far outside anything sensible, as a data file might still hold it,
// run through the scene's own spawning (first fill, then the hub's ticks):
// no frame makes more than its share, the field never passes its limit (the
// scene's cap, or the manager's own without one), and a pause of zero, below
// zero or NaN still leaves kMinSpawnInterval between ticks.
TEST(BlockManagerBounds, HostileTuningKeepsTheFieldBounded) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  constexpr int kLimit = BlockManager::kMaxShownBlocks;
  struct Case {
    const char* name;
    int initial, createMin, createMax;
    float pauseMin, pauseMax;
    int cap;
    float seconds;
    int lo, hi;  // blocks on the field at the end
  };
  // The manager's first pause is 3 s, so the ticks start there.
  const Case cases[] = {
      {"first fill of INT_MAX", INT_MAX, 3, 5, 1.5f, 3.0f, 0, 1.25f, kLimit, kLimit},
      {"first fill of INT_MAX, capped", INT_MAX, 3, 5, 1.5f, 3.0f, 36, 0.5f, 36, 36},
      {"a million a tick", 10, 1000000, 1000001, 1.5f, 3.0f, 0, 4.3f, kLimit, kLimit},
      {"a million a tick, capped", 10, 1000000, 1000001, 1.5f, 3.0f, 36, 3.5f, 36, 36},
      {"everything at the top", INT_MAX, INT_MAX - 1, INT_MAX, 0.0f, 0.0f, 0, 1.25f, kLimit,
       kLimit},
      // One block a tick; ticks from 3 s on, at least 0.1 s apart: 11 at most by 4 s.
      {"no pause", 0, 1, 2, 0.0f, 0.0f, 0, 4.0f, 8, 11},
      {"a pause below zero", 0, 1, 2, -5.0f, -1.0f, 0, 4.0f, 8, 11},
      {"a NaN pause", 0, 1, 2, kNaN, kNaN, 0, 4.0f, 8, 11},
      {"a pause span past float", 0, 1, 2, -3e38f, 3e38f, 0, 4.0f, 1, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DebugGameParam p;
    p.initialBlock = c.initial;
    p.blockCreateCount_min = c.createMin;
    p.blockCreateCount_max = c.createMax;
    p.blockDuration_min = c.pauseMin;
    p.blockDuration_max = c.pauseMax;
    FieldTestScene s(p);
    auto* start = s.t.world.CreateObject("Start")->AddComponent<MineSceneStart>();
    start->placeChest = false;
    start->maxLivingBlocks = c.cap;
    const int limit = c.cap > 0 ? c.cap : kLimit;

    std::size_t made = 0;
    int worstFrame = 0;
    const int frames = static_cast<int>(c.seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      s.t.Step();
      const std::size_t now = s.blocks->list_block.size();
      worstFrame = std::max(worstFrame, static_cast<int>(now - made));
      made = now;
      ASSERT_LE(s.blocks->LivingCount(), limit) << "frame " << i;
    }
    EXPECT_LE(worstFrame, BlockManager::kSpawnsPerFrame);
    EXPECT_LE(made, static_cast<std::size_t>(limit)) << "nothing made past the limit";
    EXPECT_GE(s.blocks->LivingCount(), c.lo);
    EXPECT_LE(s.blocks->LivingCount(), c.hi);
    EXPECT_GE(s.blocks->duration, BlockManager::kMinSpawnInterval);
  }
}

}  // namespace
