/*
 * Registers the load hook of SingletonPersistent, runs it before any scene is loaded, and checks
 * that a single keeper object appears, survives scene loads and leaves the target frame rate at
 * 30.
 */
#include <gtest/gtest.h>

#include "engine/core/StartupHooks.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/toolkit/SingletonPersistent.hpp"

namespace {

// Looks at root transforms only, so a count of 1 also shows that the keeper has no parent.
int CountKeepers(engine::World& w) {
  int n = 0;
  for (engine::Transform* root : w.RootTransforms()) {
    if (root->GetSceneObject().Name() == "SingletonDontDestroyOnLoad") ++n;
  }
  return n;
}

TEST(SingletonPersistentTest, TheLoadHookRunsOnceBeforeTheFirstSceneAndItsObjectOutlivesLoads) {
  testing_support::TestWorld t;
  t.world.GetScenes().AddScene("A", [](engine::World& w) { w.CreateObject("a"); });
  engine::StartupHooks::Register(&Zubkit::SingletonPersistent::OnApplicationLoad);
  // Both the registration and the run are repeated, since either could create a second object.
  engine::StartupHooks::Register(&Zubkit::SingletonPersistent::OnApplicationLoad);
  engine::StartupHooks::Run(t.world);
  engine::StartupHooks::Run(t.world);
  EXPECT_EQ(CountKeepers(t.world), 1);
  EXPECT_EQ(t.world.GetTime().targetFrameRate, 30);

  engine::SceneObject* keeper = t.world.Find("SingletonDontDestroyOnLoad");
  ASSERT_NE(keeper, nullptr);
  ASSERT_EQ(keeper->Components().size(), 1u);  // this component and nothing else
  EXPECT_NE(keeper->GetComponent<Zubkit::SingletonPersistent>(), nullptr);

  t.world.GetScenes().LoadSceneNow("A");
  t.world.GetScenes().LoadSceneNow("A");
  EXPECT_EQ(CountKeepers(t.world), 1);
}

}  // namespace
