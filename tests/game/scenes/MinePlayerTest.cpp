// The shipped mine as a player meets it: enhances that change play and are
// kept, a maxed last pickaxe, a field that fills and stops, taps that mine,
// UI that keeps its touches, saved games and settings, and pausing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/adcapture/AutoplayFinger.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/PlayerPause.hpp"
#include "game/field/AttackAreaCont.hpp"
#include "game/field/BlockManager.hpp"
#include "game/save/PlayerSave.hpp"
#include "game/scenes/GameScenes.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UI_SettingsPanel.hpp"
#include "game/ui/UI_UpgradeProgress.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;
namespace fs = std::filesystem;

namespace {

// A save folder of the test's own, emptied before and after.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path = testing_support::TempPath(std::string("deepvein_") + info->name(), "");
    fs::remove_all(path);
  }
  ~TempDir() { fs::remove_all(path); }
  fs::path path;
};

class Mine {
 public:
  explicit Mine(SceneOptions options = {}, std::uint64_t seed = 11) : t(seed) {
    t.world.SetScreenSize({540, 960});
    t.world.Service<AudioSystem>().SetFrameClock(true);
    GameScenes::AddTo(t.world.GetScenes(), options);
    t.world.GetScenes().LoadSceneNow(GameScenes::kFirstScene);
    t.Step();
  }
  UI_UpgradeProgress& Progress() { return *UI_UpgradeProgress::Inst(); }
  UI_UpgradeManager& Panel() { return *Progress().ui_UpgradeManager.Get(); }
  UI_ItemCount* Counter(int item) {
    for (UI_ItemCount* c : t.world.FindObjectsOfType<UI_ItemCount>(true)) {
      if (c->itemIndex == item) return c;
    }
    return nullptr;
  }
  void Give(int coin, int red, int blue, int green) {
    const int counts[] = {coin, red, blue, green};
    for (int i = 0; i < 4; ++i)
      GameWatcher::Inst()->gameEvent.ev_ItemCountMod.Invoke(i + 1, counts[i]);
    t.Step();
  }
  std::array<int, 4> Totals() {
    return {Counter(1)->currentCount, Counter(2)->currentCount, Counter(3)->currentCount,
            Counter(4)->currentCount};
  }
  static Vector2 ScreenOf(const Component& c) {
    return c.GetSceneObject().GetComponent<RectTransform>()->WorldRect().center();
  }
  void Tap(const Component& c) {
    t.Tap(ScreenOf(c));
    t.Step();
  }
  CustomButton& Open() { return *FindButton("UpgradeButton"); }
  CustomButton& Enhance() { return *Progress().button_enhance.Get(); }
  CustomButton* FindButton(const std::string& name) {
    for (CustomButton* b : t.world.FindObjectsOfType<CustomButton>(true)) {
      if (b->GetSceneObject().Name() == name) return b;
    }
    return nullptr;
  }
  CustomButton& Close() { return *FindButton("CloseButton"); }
  UI_SettingsPanel& Settings() {
    return *t.world.FindObjectsOfType<UI_SettingsPanel>(true).front();
  }
  // The screen point of the field's middle, where blocks are.
  Vector2 FieldPoint() {
    const Vector3 p = Camera::Main()->WorldToScreenPoint({0.0f, 0.0f, 0.3f});
    return {p.x, p.y};
  }
  const DebugGameParam& Live() { return GameWatcher::LiveGameParam(); }

  testing_support::TestWorld t;
};

TEST(MinePlayerTest, EachEnhanceSpeedsTheSwingWidensTheAreaAndAddsPower) {
  Mine m;
  m.Give(5000, 500, 500, 500);
  m.Tap(m.Open());
  const float baseRhythm = m.Live().minerDuration;
  const float baseArea = m.Live().areaSize;
  const int basePower = m.Live().attackValue;
  struct Row {
    int presses;
    float rhythm, area;
    int power;
  };
  // Steps from SO_Progression: 0.04 s, 0.1 area, half a damage point per enhance.
  const Row rows[] = {{1, baseRhythm - 0.04f, baseArea + 0.1f, basePower},
                      {2, baseRhythm - 0.08f, baseArea + 0.2f, basePower + 1}};
  for (const Row& row : rows) {
    m.Tap(m.Enhance());
    SCOPED_TRACE(row.presses);
    EXPECT_EQ(m.Progress().EnhanceCount(), row.presses);
    EXPECT_NEAR(m.Live().minerDuration, row.rhythm, 1e-5f);
    EXPECT_NEAR(m.Live().areaSize, row.area, 1e-5f);
    EXPECT_EQ(m.Live().attackValue, row.power);
    // The area the player sees is the area that strikes.
    EXPECT_NEAR(AttackAreaCont::Inst()->colmesh->GetBounds().size().x, row.area, 1e-4f);
  }
  // The third press upgrades: the iron pickaxe's own record, no enhances yet.
  m.Tap(m.Enhance());
  m.t.StepSeconds(0.3f);
  EXPECT_EQ(m.Panel().pickaxeIndex, 1);
  EXPECT_EQ(m.Live().index, 1);
  EXPECT_TRUE(m.Live().isLaserActive);
  m.t.StepSeconds(0.5f);
  EXPECT_TRUE(m.Panel().obj_button->ActiveSelf());  // the player can go on shopping
}

TEST(MinePlayerTest, PressesSurviveClosingThePanelAndGemsArePaidToo) {
  Mine m;
  m.Give(1000, 100, 100, 100);
  m.Tap(m.Open());
  m.Tap(m.Enhance());
  m.Tap(m.Enhance());
  m.Tap(m.Close());
  m.Tap(m.Open());
  EXPECT_EQ(m.Panel().enhanceCount, 2);
  const float fill = m.Panel().paramUnits[0]->image_slider->FillAmount();
  EXPECT_NEAR(fill, m.Panel().paramUnits[0]->paramValue, 1e-6f);
  EXPECT_GT(fill, 0.35f);  // the wood pickaxe's bar plus two enhances
  // The next press is the upgrade, and it costs blue ore as well.
  const auto before = m.Totals();
  const ItemPrice price = *m.Progress().CurrentPrice();
  ASSERT_GT(price.Of(3), 0);
  m.Tap(m.Enhance());
  m.t.StepSeconds(0.3f);
  EXPECT_EQ(m.Panel().pickaxeIndex, 1);
  const auto after = m.Totals();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(after[i], before[i] - price.counts[i]) << "item " << i + 1;
}

TEST(MinePlayerTest, TheLastPickaxeShowsMaxAndChargesNothing) {
  Mine m;
  m.Progress().Restore(2, 2, 2);
  m.Give(99999, 9999, 9999, 9999);
  m.Tap(m.Open());
  EXPECT_TRUE(m.Progress().IsMaxed());
  EXPECT_EQ(m.Progress().txt_caption->Text(), "MAX");
  EXPECT_FALSE(m.Enhance().Interactable());
  const auto before = m.Totals();
  for (int i = 0; i < 3; ++i) m.Tap(m.Enhance());
  m.t.StepSeconds(1.0f);
  EXPECT_EQ(m.Totals(), before);
  EXPECT_EQ(m.Panel().pickaxeIndex, 2);
}

TEST(MinePlayerTest, TheFieldFillsToItsCapAndSpawnTicksWaitWhileFull) {
  Mine m;
  BlockManager& field = *BlockManager::Inst();
  const int cap = 36;
  m.t.StepSeconds(120.0f);
  EXPECT_EQ(field.LivingCount(), cap);
  const std::size_t made = field.list_block.size();
  m.t.StepSeconds(120.0f);
  EXPECT_EQ(field.LivingCount(), cap);
  EXPECT_EQ(field.list_block.size(), made);            // nothing more was made while full
  EXPECT_LE(made, static_cast<std::size_t>(cap) + 1);  // the blocks and the chest
}

TEST(MinePlayerTest, ATapStrikesAtOnceAndTapsOnButtonsNeverReachTheField) {
  Mine m;
  m.t.StepSeconds(0.5f);
  AttackAreaCont& area = *AttackAreaCont::Inst();
  // A touch on the upgrade button: no area, and the panel opens.
  m.t.PointerDown(Mine::ScreenOf(m.Open()));
  m.t.Step();
  EXPECT_FALSE(area.obj_main->ActiveSelf());
  m.t.PointerUp(Mine::ScreenOf(m.Open()));
  m.t.Step();
  EXPECT_TRUE(m.Panel().GetSceneObject().ActiveSelf());
  m.Tap(m.Close());

  const fs::path trace = testing_support::TempPath("deepvein_tap_trace", ".jsonl");
  ASSERT_TRUE(GameTrace::Open(trace.string()));
  // Fifteen taps of 150 ms, 150 ms apart.
  for (int i = 0; i < 15; ++i) {
    m.t.PointerDown(m.FieldPoint());
    m.t.Step(9);
    m.t.PointerUp(m.FieldPoint());
    m.t.Step(9);
  }
  GameTrace::Close();
  std::ifstream in(trace);
  int strikes = 0, firstPress = -1, firstStrike = -1;
  for (std::string line; std::getline(in, line);) {
    const auto e = nlohmann::json::parse(line);
    if (e["event"] == "pointer" && e["state"] == "down" && firstPress < 0) firstPress = e["frame"];
    if (e["event"] == "strike") {
      if (firstStrike < 0) firstStrike = e["frame"];
      ++strikes;
    }
  }
  fs::remove(trace);
  EXPECT_EQ(firstStrike, firstPress);  // on the frame of the touch
  // 4.5 s of tapping at a 0.45 s rhythm: about one strike a rhythm, never more.
  EXPECT_GE(strikes, 8);
  EXPECT_LE(strikes, 11);
}

TEST(MinePlayerTest, AGameIsSavedAndRestoredWithItsSettings) {
  TempDir dir;
  {
    Mine m({.saveDirectory = dir.path.string()});
    m.Give(500, 40, 12, 7);
    m.Tap(m.Open());
    m.Tap(m.Enhance());
    m.Tap(m.Close());
    m.Tap(*m.Settings().openButton.Get());
    m.Tap(*m.Settings().musicButton.Get());
    EXPECT_FALSE(SoundManager::Inst()->setting_BGM);
    m.Tap(*m.Settings().closeButton.Get());
  }  // the scene comes down: the game is written on the way out
  ASSERT_TRUE(fs::exists(dir.path / "save.json"));
  const fs::path trace = dir.path / "trace.jsonl";
  ASSERT_TRUE(GameTrace::Open(trace.string()));
  {
    Mine m({.saveDirectory = dir.path.string()});
    m.t.StepSeconds(0.5f);
    GameTrace::Close();
    std::ifstream in(trace);
    nlohmann::json restore;
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      if (e["event"] == "restore") restore = e;
    }
    EXPECT_EQ(restore["counts"], nlohmann::json::array({380, 40, 12, 7}));
    EXPECT_EQ(restore["pickaxeIndex"], 0);
    EXPECT_EQ(m.Totals(), (std::array<int, 4>{500 - 120, 40, 12, 7}));
    EXPECT_EQ(m.Progress().EnhanceCount(), 1);
    EXPECT_FALSE(SoundManager::Inst()->setting_BGM);
    EXPECT_TRUE(SoundManager::Inst()->setting_SE);
    EXPECT_NEAR(m.Live().minerDuration, 0.41f, 1e-5f);  // the enhance is in play again
  }
  // A fresh start reads nothing.
  Mine fresh({.saveDirectory = dir.path.string(), .freshStart = true});
  EXPECT_EQ(fresh.Totals(), (std::array<int, 4>{}));
}

TEST(MinePlayerTest, APanelOpenFromTheStartShowsTheRestoredPickaxe) {
  TempDir dir;
  SaveData saved;
  saved.counts = {2500, 300, 120, 90};
  saved.pickaxeIndex = saved.upgradeCount = 1;
  saved.enhanceCount = 1;
  ASSERT_TRUE(SaveFile(dir.path).Write(saved));
  Mine m({.openUpgrade = true, .saveDirectory = dir.path.string()});
  m.t.Step();
  EXPECT_EQ(m.Panel().tmp_title->Text(), "Iron Pickaxe");
  EXPECT_EQ(m.Panel().enhanceCount, 1);
  EXPECT_EQ(m.Panel().tmp_itemcount->Text(), "1100");  // the iron pickaxe's second press
  EXPECT_TRUE(m.Enhance().Interactable());
}

TEST(MinePlayerTest, APausedGameStandsStillAndGoesOnWhereItWas) {
  Mine m({.autoplay = true});
  m.t.StepSeconds(5.0f);
  const std::size_t blocks = BlockManager::Inst()->list_block.size();
  const int coins = m.Counter(1)->currentCount;
  AudioSource& music = *SoundManager::Inst()->BGMsource.Get();
  const float playedFor = music.Time();
  m.t.world.SetApplicationPaused(true);
  m.t.StepSeconds(10.0f);
  EXPECT_EQ(BlockManager::Inst()->list_block.size(), blocks);
  EXPECT_EQ(m.Counter(1)->currentCount, coins);
  EXPECT_NEAR(music.Time(), playedFor, 0.02f);
  m.t.world.SetApplicationPaused(false);
  m.t.StepSeconds(1.0f);
  EXPECT_NEAR(music.Time(), playedFor + 1.0f, 0.05f);  // from where it stood
  m.t.StepSeconds(10.0f);
  EXPECT_GT(m.Counter(1)->currentCount, coins);
}

TEST(MinePlayerTest, TheBuiltInFingerShopsItsWayToTheIronPickaxe) {
  Mine m({.autoplay = true}, 3);
  m.t.StepSeconds(300.0f);
  EXPECT_GE(m.Panel().pickaxeIndex, 1);
  EXPECT_FALSE(m.Panel().GetSceneObject().ActiveSelf());  // closed again after shopping
}

}  // namespace
