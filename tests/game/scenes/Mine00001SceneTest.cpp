// The shipped mine, built from its real data assets and driven by the built-in
// finger: it must come up fully wired, play without a single complaint, and
// keep the rhythms the design promises.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/Layers.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/ui/PhysicsRaycaster.hpp"
#include "game/adcapture/AutoplayFinger.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/AttackAreaCont.hpp"
#include "game/field/BlockManager.hpp"
#include "game/field/FieldRayManager.hpp"
#include "game/field/PoolManager.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UI_MoveItemCont.hpp"
#include "game/ui/UI_PoolManager.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;
using nlohmann::json;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// Game time in the trace is summed frame by frame in float; a rhythm may land
// one frame late but never early.
constexpr double kSlack = kFrame + 1e-4;

class MineScene {
 public:
  explicit MineScene(SceneOptions options = {}, std::uint64_t seed = 7) : t(seed) {
    // No device pulls the mix here: let the frame clock play sounds out, as
    // the headless app does, so effects end and free their sources.
    t.world.Service<AudioSystem>().SetFrameClock(true);
    GameScenes::AddTo(t.world.GetScenes(), options);
    t.world.GetScenes().LoadSceneNow(GameScenes::kFirstScene);
  }
  int Errors() const { return t.CountLogs(LogLevel::Error) + t.CountLogs(LogLevel::Warning); }
  int Total(int itemIndex) {
    for (UI_ItemCount* c : t.world.FindObjectsOfType<UI_ItemCount>()) {
      if (c->itemIndex == itemIndex) return c->currentCount;
    }
    return -1;
  }
  testing_support::TestWorld t;
};

// A whole run's trace, read back once the run is over.
class Trace {
 public:
  // One file per test: ctest runs the tests of this file side by side.
  Trace() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = testing_support::TempPath(std::string("mine_trace_") + info->name(), ".jsonl");
    EXPECT_TRUE(GameTrace::Open(path_));
  }
  ~Trace() {
    GameTrace::Close();
    std::remove(path_.c_str());
  }
  void Finish() {
    GameTrace::Close();
    std::ifstream in(path_);
    for (std::string line; std::getline(in, line);) events.push_back(json::parse(line));
  }
  std::vector<json> Of(const std::string& name) const {
    std::vector<json> out;
    for (const json& e : events) {
      if (e["event"] == name) out.push_back(e);
    }
    return out;
  }
  std::vector<json> events;

 private:
  std::string path_;
};

TEST(Mine00001SceneTest, BuildsWithEveryManagerLinkedAndMusicPlaying) {
  MineScene s;
  s.t.Step(2);
  EXPECT_EQ(Layers::NameToLayer("RayField"), 8);
  ASSERT_NE(GameWatcher::Inst(), nullptr);
  ASSERT_NE(GameWatcher::Inst()->selectGameParam(), nullptr);
  EXPECT_EQ(GameWatcher::Inst()->selectGameParam()->index, 0);
  ASSERT_NE(UpdateManager::Inst(), nullptr);
  EXPECT_TRUE(UpdateManager::Inst()->IsUpdateReady());
  EXPECT_NE(FieldRayManager::Inst(), nullptr);
  EXPECT_NE(AttackAreaCont::Inst(), nullptr);
  EXPECT_NE(PoolManager::Inst(), nullptr);
  EXPECT_NE(UI_PoolManager::Inst(), nullptr);
  ASSERT_NE(SoundManager::Inst(), nullptr);
  ASSERT_NE(SoundManager::Inst()->BGMsource.Get(), nullptr);
  EXPECT_TRUE(SoundManager::Inst()->BGMsource->IsPlaying());

  Camera* camera = Camera::Main();
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->GetSceneObject().GetComponent<PhysicsRaycaster>(), nullptr);

  // The first fill: initialBlock blocks and the chest, all alive.
  BlockManager* field = BlockManager::Inst();
  ASSERT_NE(field, nullptr);
  ASSERT_EQ(field->list_block.size(), 11u);
  EXPECT_EQ(field->list_block.back()->BlockType(), BlockType::TreasureChest);
  for (const auto& b : field->list_block) EXPECT_TRUE(b->isAlive());

  std::set<int> counters;
  for (UI_ItemCount* c : s.t.world.FindObjectsOfType<UI_ItemCount>()) counters.insert(c->itemIndex);
  EXPECT_EQ(counters, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(s.Errors(), 0);
}

TEST(Mine00001SceneTest, EveryKindHasItsOwnLookAndAStrikeableCollider) {
  MineScene s;
  s.t.Step();
  BlockManager* field = BlockManager::Inst();
  ASSERT_NE(field, nullptr);
  std::set<const Mesh*> meshes;
  std::set<const Material*> materials;
  for (const BlockData& kind : field->so_blockData->blockData) {
    SceneObject* o = s.t.world.Instantiate(kind.blockTemplate);
    auto* block = o->GetComponent<BlockCont>();
    ASSERT_NE(block, nullptr) << kind.blockName;
    EXPECT_EQ(block->blockType, kind.blockType) << kind.blockName;
    EXPECT_NE(o->GetComponent<Collider>(), nullptr) << kind.blockName;
    auto* renderer = o->GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << kind.blockName;
    meshes.insert(renderer->GetMesh().get());
    materials.insert(renderer->SharedMaterial().get());
    // Damage must be readable: distinct crack levels, the flash brighter than the base.
    const HitFlash* flash = block->hitFlash.Get();
    ASSERT_NE(flash, nullptr);
    EXPECT_LT(flash->BaseColor().r, 1.0f);
    EXPECT_EQ((std::set<float>{flash->tightness_init, flash->tightness_low, flash->tightness_mid,
                               flash->tightness_high})
                  .size(),
              4u);
  }
  EXPECT_EQ(meshes.size(), 7u);
  EXPECT_EQ(materials.size(), 7u);
}

TEST(Mine00001SceneTest, TenSecondsOfAutoplayRunCleanAndEarnLoot) {
  MineScene s({.paramIndex = 0, .autoplay = true});
  int iconFrames = 0;
  for (int frame = 0; frame < 600; ++frame) {
    s.t.Step();
    // Loot icons start from a block's screen point, depth included; what is
    // drawn must lie on the canvas plane.
    for (UI_MoveItemCont* icon : s.t.world.FindObjectsOfType<UI_MoveItemCont>()) {
      ++iconFrames;
      ASSERT_EQ(icon->GetTransform().Position().z, 0.0f) << "frame " << frame;
    }
  }
  EXPECT_GT(iconFrames, 0);
  EXPECT_EQ(s.Errors(), 0);
  EXPECT_GT(s.Total(1), 0);
  EXPECT_GT(BlockManager::Inst()->list_block.size(), 11u);  // the spawn timer runs
}

TEST(Mine00001SceneTest, FasterParameterRecordsMineFasterAndWider) {
  int coins[3] = {};
  for (int index = 0; index < 3; ++index) {
    MineScene s({.paramIndex = index, .autoplay = true}, 99);
    s.t.StepSeconds(20.0f);
    ASSERT_EQ(GameWatcher::Inst()->selectGameParam()->index, index);
    EXPECT_NEAR(AttackAreaCont::Inst()->colmesh->GetBounds().size().x,
                GameWatcher::Inst()->selectGameParam()->areaSize, 1e-4f);
    EXPECT_EQ(s.Errors(), 0);
    coins[index] = s.Total(1);
  }
  EXPECT_LT(coins[0], coins[1]);
  EXPECT_LT(coins[1], coins[2]);
}

class Mine00001TraceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MineScene s({.paramIndex = 0, .autoplay = true}, 20261229);
    s.t.StepSeconds(60.0f);
    errors_ = s.Errors();
    trace.Finish();
  }
  Trace trace;
  int errors_ = 0;
};

TEST_F(Mine00001TraceTest, StrikesFollowThePressAtTheMinerRhythm) {
  EXPECT_EQ(errors_, 0);
  // Walk the run as touches: each press opens a hold that a release closes.
  const float rhythm = 0.45f;
  double pressedAt = -1.0, lastStrike = -1.0;
  int holds = 0, strikes = 0, checkedIntervals = 0;
  for (const json& e : trace.events) {
    const double time = e["time"];
    if (e["event"] == "pointer") {
      if (e["state"] == "down") {
        pressedAt = time;
        lastStrike = -1.0;
        ++holds;
      } else {
        pressedAt = -1.0;
      }
    } else if (e["event"] == "strike" && pressedAt >= 0.0) {
      ++strikes;
      const double since = time - (lastStrike < 0.0 ? pressedAt : lastStrike);
      // A fresh touch shows the area with its timer at zero, so nothing strikes
      // early; held, the strikes come every minerDuration.
      EXPECT_GE(since, rhythm - 1e-4) << "strike at " << time;
      EXPECT_LE(since, rhythm + kSlack) << "strike at " << time;
      lastStrike = time;
      ++checkedIntervals;
    }
  }
  EXPECT_GE(holds, 5);
  EXPECT_GT(strikes, 60);
  EXPECT_EQ(checkedIntervals, strikes);
}

TEST_F(Mine00001TraceTest, EveryBurstPaysItsLootOneSecondLater) {
  std::map<int, json> lastDamage;  // block -> its latest damage
  std::vector<json> pending;       // bursts awaiting their payment
  int bursts = 0, paid = 0;
  std::set<int> itemsPaid;
  for (const json& e : trace.events) {
    const double time = e["time"];
    if (e["event"] == "damage") {
      lastDamage[e["block"]] = e;
    } else if (e["event"] == "burst") {
      ++bursts;
      // The lethal hit shows 250 ms after the strike that dealt it.
      const json& hit = lastDamage[e["block"]];
      ASSERT_FALSE(hit.is_null());
      EXPECT_LE(hit["hp"].get<int>(), 0);
      EXPECT_NEAR(time - hit["time"].get<double>(), 0.25, kSlack);
      pending.push_back(e);
    } else if (e["event"] == "itemCountMod") {
      ASSERT_FALSE(pending.empty()) << "loot with no burst before it at " << time;
      const json burst = pending.front();
      pending.erase(pending.begin());
      EXPECT_EQ(e["index"], burst["item"]);
      EXPECT_EQ(e["delta"], burst["count"]);
      EXPECT_NEAR(time - burst["time"].get<double>(), 1.0, kSlack);
      itemsPaid.insert(e["index"].get<int>());
      ++paid;
    }
  }
  EXPECT_GT(bursts, 30);
  // Only bursts in the run's last second may still be waiting.
  EXPECT_LE(bursts - paid, static_cast<int>(pending.size()));
  for (const json& p : pending) EXPECT_GT(p["time"].get<double>(), 59.0 - kSlack);
  EXPECT_TRUE(itemsPaid.count(1));  // coins come from the common kinds
  EXPECT_GE(itemsPaid.size(), 2u);  // and at least one ore kind shows up in a minute
}

TEST_F(Mine00001TraceTest, BlocksSpawnInTicksOfThreeOrFourEveryOneAndAHalfToThreeSeconds) {
  // Group spawns by frame: the first fill (ten blocks and the chest) comes on
  // the first frame, then one tick at a time.
  std::map<int, std::vector<json>> byFrame;
  for (const json& e : trace.Of("spawn")) byFrame[e["frame"].get<int>()].push_back(e);
  ASSERT_FALSE(byFrame.empty());
  auto it = byFrame.begin();
  ASSERT_EQ(it->second.size(), 11u);
  EXPECT_EQ(it->second.back()["kind"], static_cast<int>(BlockType::TreasureChest));
  double previous = it->second.front()["time"];
  int ticks = 0;
  std::set<int> kinds;
  for (++it; it != byFrame.end(); ++it) {
    const double time = it->second.front()["time"];
    EXPECT_GE(it->second.size(), 3u);
    EXPECT_LE(it->second.size(), 4u);
    // The first tick comes after the manager's initial 3 s pause, counted from
    // the frame of the first fill.
    const double lo = ticks == 0 ? 3.0 - kSlack : 1.5 - 1e-4, hi = 3.0;
    EXPECT_GE(time - previous, lo) << "tick at " << time;
    EXPECT_LE(time - previous, hi + kSlack) << "tick at " << time;
    for (const json& e : it->second) kinds.insert(e["kind"].get<int>());
    previous = time;
    ++ticks;
  }
  EXPECT_GE(ticks, 19);  // 57 s of ticks at most 3 s apart
  EXPECT_GE(kinds.size(), 5u);
}

TEST_F(Mine00001TraceTest, PickaxeHitsSoundAndLootIconsChime) {
  int hitSounds = 0, iconSounds = 0;
  for (const json& e : trace.Of("sound")) {
    if (e["index"] == 1 && e["played"] == true) ++hitSounds;
    if (e["index"] == 10) ++iconSounds;
  }
  int pickaxeHits = 0;
  for (const json& e : trace.Of("damage")) {
    if (e["pickaxe"] == true) ++pickaxeHits;
  }
  EXPECT_GT(pickaxeHits, 0);
  // Each pickaxe hit plays its sound when it lands (hits in the last 250 ms may not have).
  EXPECT_GE(hitSounds, pickaxeHits - 10);
  EXPECT_LE(hitSounds, pickaxeHits);
  EXPECT_GT(iconSounds, 0);
}

}  // namespace
