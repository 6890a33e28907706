/*
 * Checks three basics of the game core: random draws from a parameter record, record lookup and
 * validation on loading, and the update hub that passes frames on to its listeners. The hub calls
 * them only once it has been set ready, and a second hub gives way to the first.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/Assets.hpp"
#include "engine/core/World.hpp"
#include "game/core/SO_DebugGameParam.hpp"
#include "game/core/UpdateManager.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

TEST(DebugGameParam, DrawsFollowTheRangeRules) {
  TestWorld t;
  DebugGameParam p;  // defaults: count 3..5 exclusive, duration 1.5..3 inclusive
  std::set<int> counts;
  // With this many draws, missing one of the two possible counts is all but impossible, so the
  // exact set can be compared.
  for (int i = 0; i < 2000; ++i) {
    counts.insert(p.blockCreateCount());
    const float d = p.blockDuration();
    ASSERT_GE(d, 1.5f);
    ASSERT_LE(d, 3.0f);
  }
  EXPECT_EQ(counts, (std::set<int>{3, 4}));
  p.blockCreateCount_max = 3;
  EXPECT_EQ(p.blockCreateCount(), 3);  // min == max yields min
}

TEST(SO_DebugGameParam, LookupAndValidation) {
  // Index 2 sits in the second place, which shows that lookup goes by the index field and not by
  // position. Fields left out keep their defaults.
  const auto so = Assets::LoadText<SO_DebugGameParam>(
      R"({"debugGameParam":[{"index":0},{"index":2,"attackValue":3}]})");
  ASSERT_NE(so.GetDebugGameParam(2), nullptr);
  EXPECT_EQ(so.GetDebugGameParam(2)->attackValue, 3);
  EXPECT_FLOAT_EQ(so.GetDebugGameParam(0)->minerDuration, 0.45f);
  EXPECT_EQ(so.GetDebugGameParam(1), nullptr);
  EXPECT_THROW(Assets::LoadText<SO_DebugGameParam>(
                   R"({"debugGameParam":[{"index":0,"blockCreateCount_min":5,"blockCreateCount_max":4}]})"),
               AssetError);
}

TEST(UpdateManager, GatesListenersAndKeepsOneInstance) {
  TestWorld t;
  SceneObject* hubObject = t.world.CreateObject("hub");
  UpdateManager* hub = hubObject->AddComponent<UpdateManager>();
  int calls = 0;
  hub->ev_Update.AddListener([&] { ++calls; });
  t.Step(3);
  EXPECT_EQ(calls, 0);  // not ready yet
  hub->SetUpdateReady(true);
  // Setting it ready twice must not double the calls: two steps give two.
  hub->SetUpdateReady(true);
  t.Step(2);
  EXPECT_EQ(calls, 2);

  SceneObject* other = t.world.CreateObject("other");
  other->AddComponent<UpdateManager>();
  t.Step();
  EXPECT_EQ(UpdateManager::Inst(), hub);
  EXPECT_EQ(other->GetComponent<UpdateManager>(), nullptr);  // only the component went
  EXPECT_NE(t.world.Find("other"), nullptr);
}
