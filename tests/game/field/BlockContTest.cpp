#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Time.hpp"
#include "tests/game/field/FieldTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::FieldTestScene;
using field_test::TraceCapture;

namespace {

struct CountEvent {
  int index;
  int delta;
  float time;
};

int SoundsOf(TraceCapture& trace, int index) {
  int n = 0;
  for (const auto& e : trace.Events("sound")) n += e["index"] == index ? 1 : 0;
  return n;
}

class BlockContTest : public ::testing::Test {
 protected:
  BlockContTest() {
    s.watcher->gameEvent.ev_ItemCountMod.AddListener([this](int index, int delta) {
      counts.push_back({index, delta, Time::TimeSinceStart()});
    });
  }
  // Steps until `done` holds (at most `seconds`); returns the time it first held.
  template <class F>
  float StepUntil(F done, float seconds = 5.0f) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !done(); ++i) s.t.Step();
    EXPECT_TRUE(done());
    return Time::TimeSinceStart();
  }
  FieldTestScene s;
  std::vector<CountEvent> counts;
  const float dt = testing_support::TestWorld::kDt;
};

TEST_F(BlockContTest, ThreeHitBlockBurstsOnTheThirdStrikeAndCountsOneSecondLater) {
  TraceCapture trace;
  BlockCont* block = s.PlaceBlock({0.0f, 0.0f, 0.0f}, 3);
  block->itemIndex = 2;
  block->itemCount = 7;
  s.t.StepSeconds(0.3f);  // pop-in done
  s.Press({0.0f, 0.0f, 0.0f});

  SceneObject* body = block->main.Get();
  const float burst = StepUntil([&] { return !body->ActiveSelf(); });
  EXPECT_LE(block->HP, 0);
  EXPECT_TRUE(block->GetSceneObject().ActiveSelf());  // bursting, not yet pooled
  EXPECT_TRUE(counts.empty());

  const float counted = StepUntil([&] { return !counts.empty(); });
  EXPECT_NEAR(counted - burst, 1.0f, dt + 1e-4f);
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0].index, 2);
  EXPECT_EQ(counts[0].delta, 7);
  EXPECT_FALSE(block->GetSceneObject().ActiveSelf());  // back in the pool
  s.t.StepSeconds(2.0f);
  EXPECT_EQ(counts.size(), 1u);  // strikes on the dead block's collider changed nothing

  const auto damages = trace.Events("damage");
  ASSERT_EQ(damages.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(damages[static_cast<std::size_t>(i)]["block"], block->BlockId());
    EXPECT_EQ(damages[static_cast<std::size_t>(i)]["hp"], 2 - i);
    EXPECT_EQ(damages[static_cast<std::size_t>(i)]["pickaxe"], true);
  }
  const auto bursts = trace.Events("burst");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]["item"], 2);
  EXPECT_EQ(bursts[0]["count"], 7);
  const auto mods = trace.Events("itemCountMod");
  ASSERT_EQ(mods.size(), 1u);
  EXPECT_EQ(mods[0]["index"], 2);
  EXPECT_EQ(mods[0]["delta"], 7);
  // The third strike shows (and sounds) 250 ms before the burst it causes.
  EXPECT_NEAR(bursts[0]["time"].get<double>() - damages[2]["time"].get<double>(), 0.25, dt + 1e-3);
  EXPECT_EQ(SoundsOf(trace, 1), 3);
}

TEST_F(BlockContTest, OverlappingHitsBurstOnceByTheHitThatEmptiedIt) {
  TraceCapture trace;
  BlockCont* block = s.PlaceBlock({2.0f, 0.0f, 2.0f}, 2);
  s.t.StepSeconds(0.3f);
  block->Damage(1, true);
  s.t.StepSeconds(0.1f);
  block->Damage(5, true);  // lands while the first hit still waits
  EXPECT_EQ(block->HP, -4);
  block->Damage(1, true);  // already at 0 or less: ignored
  EXPECT_EQ(block->HP, -4);

  s.t.StepSeconds(0.2f);  // the first hit's continuation has run: crack only
  EXPECT_TRUE(block->main->ActiveSelf());
  StepUntil([&] { return !block->main->ActiveSelf(); });
  s.t.StepSeconds(1.5f);
  EXPECT_EQ(trace.Events("damage").size(), 2u);
  EXPECT_EQ(trace.Events("burst").size(), 1u);
  EXPECT_EQ(counts.size(), 1u);
}

// A laser passes 100 without the pickaxe flag: no swing and no hit sound.
TEST(BlockContHit, SwingsAndSoundsOnlyForThePickaxe) {
  struct Case {
    int damage;
    bool pickaxe;
  };
  for (const Case c : {Case{100, false}, Case{5, true}}) {
    FieldTestScene scene;
    TraceCapture trace;
    BlockCont* block = scene.PlaceBlock({0.0f, 0.0f, 0.0f}, 5);
    scene.t.StepSeconds(0.3f);
    block->Damage(c.damage, c.pickaxe);
    scene.t.StepSeconds(0.3f);
    EXPECT_FALSE(block->main->ActiveSelf()) << c.pickaxe;  // burst either way
    EXPECT_EQ(scene.pool->pool_pickaxe.size(), c.pickaxe ? 1u : 0u);
    EXPECT_EQ(SoundsOf(trace, 1), c.pickaxe ? 1 : 0);
    const auto damages = trace.Events("damage");
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_EQ(damages[0]["pickaxe"], c.pickaxe);
  }
}

TEST_F(BlockContTest, NonLethalHitSquashesTheBodyAndCracks) {
  BlockCont* block = s.PlaceBlock({0.0f, 0.0f, 0.0f}, 3);
  block->hitFlash->tightness_low = 4.0f;
  s.t.StepSeconds(0.3f);
  const Transform& body = block->main->GetTransform();
  // The tallest the body gets over the next `seconds`, and when.
  auto peak = [&](float seconds) {
    float tallest = 0.0f, at = 0.0f;
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      s.t.Step();
      if (body.LocalScale().y > tallest) {
        tallest = body.LocalScale().y;
        at = Time::TimeSinceStart();
      }
    }
    return std::pair{tallest, at};
  };

  const float hit = Time::TimeSinceStart();
  block->Damage(1, true);
  const auto [tallest, at] = peak(0.6f);
  EXPECT_NEAR(tallest, 1.15f, 1e-3f);
  EXPECT_NEAR(at - hit, 0.35f, 2 * dt);  // shown at 250 ms, squashed 0.1 s later
  EXPECT_NEAR(body.LocalScale().y, 1.0f, 1e-4f);
  EXPECT_NEAR(body.LocalScale().x, 1.0f, 1e-4f);
  EXPECT_FLOAT_EQ(block->hitFlash->targetTightness, 4.0f);  // 2 of 3 left

  block->Damage(1, true);  // the squash is replayed, not rebuilt
  EXPECT_NEAR(peak(0.6f).first, 1.15f, 1e-3f);
}

TEST_F(BlockContTest, RespawnRestoresHitPointsBodyAndCrackWithAPopIn) {
  BlockCont* block = s.PlaceBlock({0.0f, 0.0f, 0.0f}, 2);
  const int id = block->BlockId();
  block->hitFlash->tightness_init = 2.5f;
  s.t.StepSeconds(0.3f);
  block->Damage(9, false);
  s.t.StepSeconds(1.5f);
  ASSERT_FALSE(block->GetSceneObject().ActiveSelf());

  block->Init();
  EXPECT_TRUE(block->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(block->main->ActiveSelf());
  EXPECT_EQ(block->HP, 2);
  EXPECT_TRUE(block->isAlive());
  EXPECT_EQ(block->GetTransform().LocalScale(), vec3::zero);
  EXPECT_FLOAT_EQ(block->hitFlash->targetTightness, 2.5f);
  s.t.StepSeconds(0.3f);
  EXPECT_NEAR(block->GetTransform().LocalScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(block->BlockId(), id);
}

TEST_F(BlockContTest, BlockDestroyedWhileAHitOrItsLootIsPendingIsLeftAlone) {
  TraceCapture trace;
  BlockCont* waiting = s.PlaceBlock({0.0f, 0.0f, 0.0f}, 1);
  BlockCont* bursting = s.PlaceBlock({2.0f, 0.0f, 0.0f}, 1);
  s.t.StepSeconds(0.3f);
  bursting->Damage(1, true);
  s.t.StepSeconds(0.3f);  // burst: its loot is 1 s away
  waiting->Damage(1, true);
  s.t.StepSeconds(0.1f);  // its hit shows 150 ms from now
  s.t.world.Destroy(&waiting->GetSceneObject());
  s.t.world.Destroy(&bursting->GetSceneObject());
  s.t.StepSeconds(1.5f);
  EXPECT_EQ(trace.Events("burst").size(), 1u);
  EXPECT_EQ(trace.Events("damage").size(), 2u);
  EXPECT_TRUE(counts.empty());
}

TEST_F(BlockContTest, RespawnDuringAHitsWaitDropsThatHit) {
  TraceCapture trace;
  BlockCont* block = s.PlaceBlock({0.0f, 0.0f, 0.0f}, 1);
  s.t.StepSeconds(0.3f);
  block->Damage(1, true);
  s.t.StepSeconds(0.1f);
  block->Init();  // the old life's lethal hit must not burst the new one
  s.t.StepSeconds(1.5f);
  EXPECT_TRUE(block->main->ActiveSelf());
  EXPECT_EQ(block->HP, 1);
  EXPECT_TRUE(trace.Events("burst").empty());
  EXPECT_TRUE(counts.empty());
}

// Hit points and hits at the ends of int's range: the hit points stop there
// instead of wrapping, and a block bursts exactly when they reach 0 or less.
TEST_F(BlockContTest, ExtremeHitPointsAndHitsNeverWrap) {
  struct Case {
    int hpMax;
    int damage;
    int hpAfter;
    bool bursts;
  };
  const Case cases[] = {
      {3, INT_MAX, 3 - INT_MAX, true},
      {INT_MAX, INT_MAX, 0, true},
      {INT_MAX, -1, INT_MAX, false},  // a negative hit heals, up to the top
      {3, INT_MIN, INT_MAX, false},
      {INT_MAX, INT_MAX - 1, 1, false},
      {0, 1, 0, true},  // no hit points: born with one
      {INT_MIN, 1, 0, true},
  };
  float x = -4.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.hpMax << " hit by " << c.damage);
    const std::size_t before = counts.size();
    BlockCont* block = s.PlaceBlock({x, 0.0f, 0.0f}, c.hpMax);
    x += 1.0f;
    block->itemCount = INT_MAX;  // counted whole, however few icons show it
    EXPECT_TRUE(block->isAlive());
    block->Damage(c.damage, false);
    EXPECT_EQ(block->HP, c.hpAfter);
    s.t.StepSeconds(1.5f);
    EXPECT_EQ(block->GetSceneObject().ActiveSelf(), !c.bursts)
        << "a burst block goes back to the pool";
    ASSERT_EQ(counts.size() - before, c.bursts ? 1u : 0u);
    if (c.bursts) {
      EXPECT_EQ(counts.back().delta, INT_MAX);
    }
  }
}

TEST_F(BlockContTest, IdsAreDistinct) {
  BlockCont* a = s.PlaceBlock({0.0f, 0.0f, 0.0f});
  BlockCont* b = s.PlaceBlock({1.0f, 0.0f, 0.0f});
  EXPECT_NE(a->BlockId(), b->BlockId());
}

}  // namespace
