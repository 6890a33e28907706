/*
 * Follows the game watcher from the building of a scene to its reload. CoreScene sets up a
 * watcher, an update hub and an attack area; the watcher selects a parameter record, and on the
 * first frame it opens the hub, whose update event then drives the area. The tests observe this
 * through the hub's ready flag, its listener count and the scale of the area's mesh. They also
 * cover a second watcher, a missing record and a watcher that outlives its scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.hpp"
#include "engine/render/Material.hpp"
#include "engine/render/Mesh.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/AttackAreaCont.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;
using testing_support::TestWorld;

namespace {

// Record 1 differs from the defaults in attack (4) and area size (1.5), so either value shows that
// it is the one in use.
std::shared_ptr<SO_DebugGameParam> Params() {
  auto so = std::make_shared<SO_DebugGameParam>();
  DebugGameParam a;
  a.index = 0;
  DebugGameParam b;
  b.index = 1;
  b.attackValue = 4;
  b.areaSize = 1.5f;
  so->debugGameParam = {a, b};
  return so;
}

// What a level scene holds of the game core: a watcher, the hub and the attack area.
struct CoreScene {
  GameWatcher* watcher = nullptr;
  UpdateManager* hub = nullptr;
  AttackAreaCont* area = nullptr;

  // The parameters are set after AddComponent, so the watcher cannot look up its record while it
  // is being added. In BuildScene it has done so by the time the scene is built, before the first
  // step.
  void Build(World& w, const std::shared_ptr<SO_DebugGameParam>& params, int index = 0) {
    watcher = w.CreateObject("GameWatcher")->AddComponent<GameWatcher>();
    watcher->so_debugGameParam = params;
    watcher->DebugParamIndex = index;
    hub = w.CreateObject("UpdateManager")->AddComponent<UpdateManager>();
    SceneObject* areaObject = w.CreateObject("AttackArea");
    SceneObject* main = w.CreateObject("main", &areaObject->GetTransform());
    area = areaObject->AddComponent<AttackAreaCont>();
    area->obj_main = main;
    area->colmesh = main->AddComponent<MeshRenderer>(Mesh::Plane(), Material::Create("Unlit"));
  }
};

TEST(GameWatcher, FirstFrameStartsTheLoopWithTheSelectedRecord) {
  TestWorld t;
  CoreScene s;
  t.world.BuildScene([&](World& w) { s.Build(w, Params(), 1); });
  ASSERT_NE(s.watcher->selectGameParam(), nullptr);
  EXPECT_EQ(s.watcher->selectGameParam()->attackValue, 4);
  // Compares addresses: the live parameters are the selected record itself, not a copy.
  EXPECT_EQ(&GameWatcher::LiveGameParam(), s.watcher->selectGameParam());
  EXPECT_FALSE(s.hub->IsUpdateReady());
  t.Step();
  EXPECT_TRUE(s.hub->IsUpdateReady());
  EXPECT_EQ(s.hub->ev_Update.ListenerCount(), 1u);  // the attack area's step, once
  EXPECT_FLOAT_EQ(s.area->colmesh->GetTransform().LocalScale().x, 1.5f);
  t.Step(3);
  EXPECT_EQ(s.hub->ev_Update.ListenerCount(), 1u);
}

TEST(GameWatcher, SecondWatcherRemovesItsObjectAndTheFirstStays) {
  TestWorld t;
  CoreScene s;
  t.world.BuildScene([&](World& w) { s.Build(w, Params()); });
  t.Step();
  SceneObject* other = t.world.CreateObject("SecondWatcher");
  auto* second = other->AddComponent<GameWatcher>();
  second->so_debugGameParam = Params();
  t.Step(2);
  EXPECT_EQ(GameWatcher::Inst(), s.watcher);
  EXPECT_EQ(t.world.Find("SecondWatcher"), nullptr);
  EXPECT_EQ(s.hub->ev_Update.ListenerCount(), 1u);  // it started nothing
}

TEST(GameWatcher, SelectingARecordRaisesTheEventOnceTheRecordIsLive) {
  TestWorld t;
  CoreScene s;
  t.world.BuildScene([&](World& w) { s.Build(w, Params()); });
  t.Step();
  // No record has this value, so it would show that the listener had not run.
  int seenAttack = -1;
  int calls = 0;
  s.watcher->gameEvent.ev_gameParamMod.AddListener([&] {
    ++calls;
    // Reads through the watcher during the event, so the new record must be in place before the
    // event is raised. Raised too early, it would show record 0's attack.
    seenAttack = GameWatcher::Inst()->selectGameParam()->attackValue;
  });
  s.watcher->Set_SelectGameParam(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seenAttack, 4);
  EXPECT_EQ(s.watcher->DebugParamIndex, 1);
  EXPECT_FLOAT_EQ(s.area->colmesh->GetTransform().LocalScale().x, 1.5f);  // the area listens too

  // No record 9: the field keeps record 1 rather than losing its numbers.
  s.watcher->Set_SelectGameParam(9);
  // The event is raised even though the lookup failed, so listeners must cope with a call that
  // brings no new record.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(s.watcher->selectGameParam()->index, 1);
  EXPECT_EQ(t.CountLogs(LogLevel::Error, "index 9"), 1);
}

TEST(GameWatcher, WithoutARecordReadersGetTheDefaults) {
  TestWorld t;
  CoreScene s;
  t.world.BuildScene([&](World& w) { s.Build(w, Params(), 5); });
  // Index 5 matches neither record, so the pointer is null, while LiveGameParam still hands out a
  // usable record and its readers need no null check.
  EXPECT_EQ(s.watcher->selectGameParam(), nullptr);
  EXPECT_EQ(t.CountLogs(LogLevel::Error, "index 5"), 1);
  EXPECT_FLOAT_EQ(GameWatcher::LiveGameParam().minerDuration, 0.45f);
  EXPECT_EQ(GameWatcher::LiveGameParam().attackMax, 5);
}

// The watcher survives the load; the new scene's own watcher goes, and its
// hub and attack area must still be started.
TEST(GameWatcher, KeptAcrossLoadsAndStartsEachNewSceneLoop) {
  TestWorld t;
  const auto params = Params();
  // Filled again by each load, since the scene's builder captures it by reference.
  CoreScene latest;
  t.world.GetScenes().AddScene("Mine_00001", [&](World& w) { latest.Build(w, params); });
  t.world.GetScenes().LoadSceneNow("Mine_00001");
  t.Step();
  // Saved now, because the next load overwrites latest.watcher with the new scene's own.
  GameWatcher* kept = latest.watcher;
  kept->Set_SelectGameParam(1);
  ASSERT_TRUE(latest.hub->IsUpdateReady());

  t.world.GetScenes().LoadSceneNow("Mine_00001");
  t.Step(2);
  EXPECT_EQ(GameWatcher::Inst(), kept);
  // Compares the pointers only. The new scene's watcher has been removed by now, so latest.watcher
  // must not be dereferenced.
  EXPECT_NE(latest.watcher, kept);
  EXPECT_EQ(UpdateManager::Inst(), latest.hub);
  EXPECT_TRUE(latest.hub->IsUpdateReady());
  EXPECT_EQ(latest.hub->ev_Update.ListenerCount(), 1u);
  EXPECT_EQ(kept->selectGameParam()->index, 1);  // the selection survives too
  EXPECT_FLOAT_EQ(latest.area->colmesh->GetTransform().LocalScale().x, 1.5f);

  // A menu that gates the hub off stays in charge of it.
  latest.hub->SetUpdateReady(false);
  // The watcher opens the hub once per scene. If it did so each frame, the gate would be open
  // again after these steps.
  t.Step(3);
  EXPECT_FALSE(latest.hub->IsUpdateReady());
}

}  // namespace
