// A saved game whose every number sits at the top of int's range, as a hand-
// edited or hostile save may hold: it restores, takes more loot and is
// written again without a total wrapping or a count running off the balance
// table.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "engine/audio/AudioSystem.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/save/PlayerSave.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UI_UpgradeProgress.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"

using namespace game;
namespace fs = std::filesystem;

namespace {

TEST(PlayerSave, ASaveAtTheTopOfTheRangeRestoresAndPlaysOn) {
  const fs::path dir = testing_support::TempPath("deepvein_save_top", "");
  fs::remove_all(dir);
  SaveData saved;
  saved.counts = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
  saved.pickaxeIndex = saved.upgradeCount = saved.enhanceCount = INT_MAX;
  ASSERT_TRUE(SaveFile(dir).Write(saved));
  {
    testing_support::TestWorld t(11);
    t.world.SetScreenSize({540, 960});
    t.world.Service<engine::AudioSystem>().SetFrameClock(true);
    GameScenes::AddTo(t.world.GetScenes(), {.saveDirectory = dir.string()});
    t.world.GetScenes().LoadSceneNow(GameScenes::kFirstScene);
    t.StepSeconds(1.0f);
    // No such tier in the balance: the game starts over at the first pickaxe.
    const UI_UpgradeProgress& progress = *UI_UpgradeProgress::Inst();
    EXPECT_EQ(progress.UpgradeCount(), 0);
    EXPECT_EQ(progress.PickaxeIndex(), 0);
    EXPECT_EQ(progress.EnhanceCount(), 0);
    EXPECT_TRUE(progress.CanAfford());
    for (int item = 1; item <= 4; ++item) {
      GameWatcher::Inst()->gameEvent.ev_ItemCountMod.Invoke(item, 1000);  // loot on top
    }
    t.StepSeconds(0.5f);
    for (UI_ItemCount* c : t.world.FindObjectsOfType<UI_ItemCount>(true)) {
      EXPECT_EQ(c->currentCount, INT_MAX) << "item " << c->itemIndex;
    }
    GameWatcher::Inst()->gameEvent.ev_ItemCountMod.Invoke(1, -120);
    t.Step();
  }  // written on the way out
  SaveData back;
  ASSERT_EQ(SaveFile(dir).Load(back), SaveFile::LoadResult::Loaded);
  EXPECT_EQ(back.counts[0], INT_MAX - 120);
  EXPECT_EQ(back.counts[3], INT_MAX);
  fs::remove_all(dir);
}

}  // namespace
