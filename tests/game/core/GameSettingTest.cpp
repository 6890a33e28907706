#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.hpp"
#include "engine/core/StartupHooks.hpp"
#include "game/scenes/GameScenes.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/toolkit/SingletonPersistent.hpp"

namespace {

// The toolkit's load hook asks for 30 fps; the mine wants 45 with vsync off,
// from its first frame and after every reload.
TEST(GameSettingTest, TheMinesFrameRateWinsOverTheLoadHook) {
  testing_support::TestWorld t;
  t.world.Service<engine::AudioSystem>().SetFrameClock(true);
  game::GameScenes::AddTo(t.world.GetScenes());
  engine::StartupHooks::Register(&Zubkit::SingletonPersistent::OnApplicationLoad);
  engine::StartupHooks::Run(t.world);
  EXPECT_EQ(t.world.GetTime().targetFrameRate, 30);

  t.world.GetScenes().LoadSceneNow(game::GameScenes::kFirstScene);
  t.Step();
  EXPECT_EQ(t.world.GetTime().targetFrameRate, 45);
  EXPECT_EQ(t.world.GetTime().vSyncCount, 0);

  t.world.GetScenes().LoadScene(game::GameScenes::kFirstScene);
  t.Step(2);
  EXPECT_EQ(t.world.GetTime().targetFrameRate, 45);
  EXPECT_EQ(t.world.GetTime().vSyncCount, 0);
}

}  // namespace
