/*
 * Drives SceneLoaderSO in a world with two registered scenes, "Title" already loaded and
 * "Mine_00001" waiting. Each scene's builder records its name and creates a root object, so a test
 * can tell which scenes were built and whose objects are still alive. The tests cover the deferred
 * load, an unknown scene name and assets that fail to load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "tests/support/TestWorld.hpp"
#include "tests/zubkit/toolkit/ActivationTestScene.hpp"
#include "zubkit/toolkit/SceneLoaderSO.hpp"

namespace {

using Zubkit::SceneLoaderSO;

class SceneLoaderSOTest : public ::testing::Test {
 protected:
  SceneLoaderSOTest() {
    for (const char* name : {"Title", "Mine_00001"}) {
      // The pointer is captured by value because the loop variable is gone by the time a builder
      // runs; the literal it points to lives on.
      t.world.GetScenes().AddScene(name, [this, name](engine::World& w) {
        built.push_back(name);
        w.CreateObject(std::string(name) + "Root");
      });
    }
    t.world.GetScenes().LoadSceneNow("Title");
  }
  testing_support::TestWorld t;
  std::vector<std::string> built;
};

TEST_F(SceneLoaderSOTest, LoadsItsSceneAloneAtTheEndOfTheFrame) {
  const auto so = engine::Assets::LoadText<SceneLoaderSO>(R"({"SceneName": "Mine_00001"})");
  // A handle can still be tested after its object is destroyed, where a raw pointer would dangle.
  engine::Handle<engine::SceneObject> titleRoot = t.world.Find("TitleRoot");
  so.LoadScene();
  // Deferred: the caller's frame finishes in the old scene.
  EXPECT_EQ(t.world.GetScenes().ActiveSceneName(), "Title");
  EXPECT_TRUE(titleRoot);
  t.Step();
  EXPECT_EQ(t.world.GetScenes().ActiveSceneName(), "Mine_00001");
  EXPECT_EQ(built, (std::vector<std::string>{"Title", "Mine_00001"}));
  EXPECT_FALSE(titleRoot);  // a single-scene load replaces the old scene
  EXPECT_NE(t.world.Find("Mine_00001Root"), nullptr);
}

TEST_F(SceneLoaderSOTest, AnUnknownSceneIsLoggedAndIgnored) {
  SceneLoaderSO so;
  so.SceneName = "Nowhere";
  so.LoadScene();
  t.Step();
  EXPECT_EQ(t.world.GetScenes().ActiveSceneName(), "Title");
  // Counted after the step, so the error is found whether the name is rejected at the call or at
  // the end of the frame.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Error, "Nowhere"), 1);
}

TEST_F(SceneLoaderSOTest, ABadAssetNamesTheFileAndTheJsonPath) {
  // An absent key is reported by its name, a value of the wrong type by its path in the JSON.
  activation_test::ExpectAssetError<SceneLoaderSO>(R"({})", "SceneLoaderSO_Empty.json",
                                                   "'SceneName'");
  activation_test::ExpectAssetError<SceneLoaderSO>(R"({"SceneName": 3})",
                                                   "SceneLoaderSO_Number.json", "/SceneName");
}

}  // namespace
