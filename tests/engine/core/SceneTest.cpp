/*
 * Drives the scene manager through loading, refusal of unknown scenes and the timing of Awake, and
 * checks searches by type. Scenes are registered as builder functions and requested by name or by
 * index, counted from 0 in the order added. LoadScene only leaves a request that the next Step
 * carries out, while LoadSceneNow has built the scene when it returns.
 */
#include <gtest/gtest.h>

#include "engine/core/World.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {
struct Marker : Component {
  // Shared by all markers and kept between tests, so a test has to reset it before counting.
  static inline int destroyed = 0;
  void OnDestroy() override { ++destroyed; }
};

void AddScenes(World& w) {
  w.GetScenes().AddScene("Mine_00001", [](World& world) {
    world.CreateObject("field")->AddComponent<Marker>();
  });
  w.GetScenes().AddScene("Mine_00002", [](World& world) {
    world.CreateObject("field2")->AddComponent<Marker>();
  });
}
}  // namespace

TEST(Scenes, LoadAtEndOfFrameKeepsOnlyKeptObjects) {
  TestWorld t;
  AddScenes(t.world);
  SceneManager& scenes = t.world.GetScenes();
  scenes.LoadSceneNow("Mine_00001");
  EXPECT_EQ(scenes.ActiveSceneName(), "Mine_00001");
  SceneObject* kept = t.world.CreateObject("watcher");
  SceneObject* keptChild = t.world.CreateObject("child", &kept->GetTransform());
  t.world.DontDestroyOnLoad(keptChild);  // keeps its root
  // A handle rather than a pointer, because it is tested again after its object is gone.
  Handle<SceneObject> field = t.world.Find("field");
  ASSERT_TRUE(field);

  Marker::destroyed = 0;
  scenes.LoadScene(1);
  EXPECT_TRUE(field);  // not before the end of the frame
  EXPECT_EQ(scenes.ActiveSceneName(), "Mine_00001");
  t.Step();
  EXPECT_FALSE(field);
  EXPECT_EQ(Marker::destroyed, 1);
  EXPECT_EQ(scenes.ActiveSceneName(), "Mine_00002");
  EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 1);
  EXPECT_NE(t.world.Find("watcher"), nullptr);
  EXPECT_NE(t.world.Find("child"), nullptr);
  EXPECT_NE(t.world.Find("field2"), nullptr);
}

TEST(Scenes, UnknownNamesAndIndexesAreRefused) {
  TestWorld t;
  AddScenes(t.world);
  SceneManager& scenes = t.world.GetScenes();
  EXPECT_TRUE(scenes.CanLoad("Mine_00002"));
  EXPECT_FALSE(scenes.CanLoad("Mine_00003"));
  scenes.LoadScene("Mine_00003");
  scenes.LoadScene(7);
  EXPECT_FALSE(scenes.LoadPending());
  // One error for each refused load; the failed CanLoad above adds none.
  EXPECT_EQ(t.CountLogs(LogLevel::Error), 2);
}

TEST(Scenes, SceneObjectsAwakeAfterTheWholeSceneIsBuilt) {
  struct FindsPeer : Component {
    bool found = false;
    void Awake() override { found = GetWorld().Find("second") != nullptr; }
  };
  TestWorld t;
  t.world.GetScenes().AddScene("S", [](World& w) {
    // Outside a scene build AddComponent runs Awake at once, which here would be before "second"
    // exists.
    w.CreateObject("first")->AddComponent<FindsPeer>();
    w.CreateObject("second");
  });
  t.world.GetScenes().LoadSceneNow("S");
  EXPECT_TRUE(t.world.FindObjectOfType<FindsPeer>()->found);
}

TEST(Scenes, FindObjectsOfTypeSkipsInactiveUnlessAsked) {
  TestWorld t;
  t.world.CreateObject("a")->AddComponent<Marker>();
  SceneObject* b = t.world.CreateObject("b");
  b->AddComponent<Marker>();
  b->SetActive(false);
  EXPECT_EQ(t.world.FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(t.world.FindObjectsOfType<Marker>(true).size(), 2u);
}
