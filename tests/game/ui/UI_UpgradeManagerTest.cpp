/*
 * Drives the upgrade panel mostly by calling Init, OnClick_Enhance and Close directly, then steps
 * the world so that the delayed part of an upgrade can land. The first two presses of a round
 * nudge the bars and the third upgrades: the price, the counts and the first effect change at
 * once, while the pickaxe, title and bars follow a little later. Payments are read from the
 * scene's record of item-count events, sounds and upgrade steps from a TraceCapture. The last test
 * calls the static price lookup without a scene.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/field/FieldTestScene.hpp"
#include "tests/game/ui/UpgradeTestScene.hpp"

using namespace engine;
using namespace game;
using field_test::TraceCapture;
using upgrade_test::UpgradeTestScene;
using Spend = std::vector<std::pair<int, int>>;

namespace {

// The panel as the capture builds use it: no gate, no upgrade button.
UpgradePanelOptions Bare() {
  UpgradePanelOptions o;
  o.playableGate = false;
  o.upgradeButton = false;
  return o;
}

class UI_UpgradeManagerTest : public ::testing::Test {
 protected:
  // Must stay declared before m: members initialise in declaration order, and m binds to the
  // manager that this scene builds.
  UpgradeTestScene s{Bare()};
  UI_UpgradeManager& m = s.Manager();

  // The values the units hold, in panel order. Fills() reads what the images draw, so a test can
  // tell a wrong value from a bar that was not refreshed.
  std::vector<float> Bars() const {
    std::vector<float> out;
    for (const auto& unit : m.paramUnits) out.push_back(unit->paramValue);
    return out;
  }
  std::vector<float> Fills() const {
    std::vector<float> out;
    for (const auto& unit : m.paramUnits) out.push_back(unit->image_slider->FillAmount());
    return out;
  }
  // Opens the panel and presses until the next upgrade has fully played.
  void Upgrade() {
    // Init brings back the button that the previous upgrade hid. A completed round leaves
    // enhanceCount at 0, so upgradeDuration presses make exactly one more upgrade.
    m.Init();
    for (int i = 0; i < m.upgradeDuration; ++i) m.OnClick_Enhance();
    s.t.StepSeconds(0.55f);
  }
  std::pair<std::string, std::string> PriceLabels() const {
    return {m.tmp_itemcount->Text(), m.tmp_itemcount2->Text()};
  }
};

void ExpectBars(const std::vector<float>& got, std::vector<float> want) {
  // The size check has to be fatal, as the loop indexes want by got's length. ASSERT leaves only
  // this helper, so the calling test still runs on. The tolerance absorbs float error from
  // repeated additions of 0.1.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << i;
}

TEST_F(UI_UpgradeManagerTest, OpeningShowsTheCurrentPickaxeItsBarsAndTheFirstPrice) {
  EXPECT_FALSE(m.GetSceneObject().ActiveSelf());  // built hidden
  m.Init();
  EXPECT_TRUE(m.GetSceneObject().ActiveSelf());
  EXPECT_TRUE(m.obj_button->ActiveSelf());
  EXPECT_TRUE(m.obj_idleEffect->ActiveSelf());
  EXPECT_EQ(m.tmp_title->Text(), "Wood");
  EXPECT_EQ(m.icon_item->GetSprite(), PickaxeIcons::Get("pickaxe_wood"));
  // Bars in the panel's order speed, power, area size; the row stores power first.
  ExpectBars(Bars(), {0.2f, 0.1f, 0.3f});
  ExpectBars(Fills(), {0.2f, 0.1f, 0.3f});
  std::vector<std::string> captions;
  for (const auto& unit : m.paramUnits) captions.push_back(unit->txt_paramName->Text());
  EXPECT_EQ(captions, (std::vector<std::string>{"SPEED", "POWER", "AREA SIZE"}));
  // No red ore to pay before the first upgrade: its tag is hidden.
  EXPECT_EQ(m.enhanceCost1, 20);
  EXPECT_EQ(m.enhanceCost2, 0);
  EXPECT_EQ(PriceLabels(), (std::pair<std::string, std::string>{"20", "0"}));
  EXPECT_FALSE(s.PriceTag2Shown());
  m.Close();
  EXPECT_FALSE(m.GetSceneObject().ActiveSelf());
}

TEST_F(UI_UpgradeManagerTest, PressesOneAndTwoEnhanceAndPressThreeUpgradesAtTheOldPrice) {
  TraceCapture trace;
  m.Init();
  m.OnClick_Enhance();
  EXPECT_EQ(m.enhanceCount, 1);
  EXPECT_TRUE(m.eff_enhance->IsPlaying());
  // A press adds 0.1 to each bar: speed goes from 0.2 to 0.3, power from 0.1 to 0.2, area size
  // from 0.3 to 0.4.
  ExpectBars(Bars(), {0.3f, 0.2f, 0.4f});
  m.OnClick_Enhance();
  EXPECT_EQ(m.enhanceCount, 2);
  ExpectBars(Fills(), {0.4f, 0.3f, 0.5f});
  // Each press raises two changes, coins (1) and then red ore (2), even when the red-ore price is
  // 0. Spent() keeps zero deltas, so both pairs show up here.
  EXPECT_EQ(s.Spent(), (Spend{{1, -20}, {2, 0}, {1, -20}, {2, 0}}));

  m.OnClick_Enhance();  // the third: an upgrade
  EXPECT_EQ(m.enhanceCount, 0);
  EXPECT_EQ(m.upgradeCount, 1);
  EXPECT_EQ(s.Spent().size(), 6u);
  EXPECT_EQ(s.Spent()[4], std::make_pair(1, -20));  // the price before the upgrade
  EXPECT_EQ(s.Spent()[5], std::make_pair(2, 0));
  EXPECT_EQ(PriceLabels(), (std::pair<std::string, std::string>{"30", "2"}));  // the new one
  EXPECT_TRUE(s.PriceTag2Shown());
  EXPECT_FALSE(m.obj_button->ActiveSelf());
  EXPECT_FALSE(m.obj_idleEffect->ActiveSelf());
  EXPECT_TRUE(m.eff_upgrade_1->IsPlaying());
  EXPECT_FALSE(m.eff_upgrade_2->IsPlaying());
  EXPECT_EQ(m.pickaxeIndex, 0);  // the new pickaxe comes with the sound

  // Rounded up to 14 frames, about 233 ms, which is just past the 200 ms delay before the new
  // pickaxe.
  s.t.StepSeconds(0.22f);
  EXPECT_EQ(m.pickaxeIndex, 1);
  EXPECT_EQ(m.tmp_title->Text(), "Iron");
  EXPECT_EQ(m.icon_item->GetSprite(), PickaxeIcons::Get("pickaxe_iron"));
  // The Iron row replaces the bars outright; the 0.1 steps gained on Wood are not carried over.
  ExpectBars(Bars(), {0.5f, 0.4f, 0.6f});
  EXPECT_TRUE(m.obj_idleEffect->ActiveSelf());
  s.t.StepSeconds(0.35f);
  EXPECT_FALSE(m.obj_button->ActiveSelf());  // open without its button until opened again
  EXPECT_EQ(m.icon_item->GetTransform().LocalScale(), Vector3(1.0f));  // the punch has settled
  m.Init();
  EXPECT_TRUE(m.obj_button->ActiveSelf());

  std::vector<int> sounds;
  for (const auto& e : trace.Events("sound")) sounds.push_back(e["index"].get<int>());
  EXPECT_EQ(sounds, (std::vector<int>{101, 101, 102}));
  const auto enhances = trace.Events("enhance");
  ASSERT_EQ(enhances.size(), 2u);
  EXPECT_EQ(enhances[1]["enhanceCount"], 2);
  EXPECT_EQ(enhances[1]["cost1"], 20);
  EXPECT_EQ(enhances[1]["cost2"], 0);
  const auto upgrades = trace.Events("upgrade");
  ASSERT_EQ(upgrades.size(), 1u);
  EXPECT_EQ(upgrades[0]["upgradeCount"], 1);
  EXPECT_EQ(upgrades[0]["pickaxeIndex"], 1);
  // The trace reports the price that was paid, 20 and 0, although the labels already show 30 and
  // 2.
  EXPECT_EQ(upgrades[0]["cost1"], 20);
  EXPECT_EQ(upgrades[0]["cost2"], 0);
  EXPECT_EQ(trace.Events("itemCountMod").size(), 6u);
}

TEST_F(UI_UpgradeManagerTest, ThePriceRisesWithEachUpgradeAndStaysFromTheThirdOn) {
  struct Step {
    int upgradeCount;
    int cost1, cost2;  // the price after it
  };
  const Step steps[] = {{1, 30, 2}, {2, 500, 100}, {3, 500, 100}, {4, 500, 100}};
  int paid1 = 20, paid2 = 0;
  for (const Step& step : steps) {
    // Spent() reads the whole record, so it is emptied to leave only this round's six payments.
    s.changes.clear();
    Upgrade();
    SCOPED_TRACE(step.upgradeCount);
    EXPECT_EQ(m.upgradeCount, step.upgradeCount);
    EXPECT_EQ(m.enhanceCost1, step.cost1);
    EXPECT_EQ(m.enhanceCost2, step.cost2);
    EXPECT_EQ(PriceLabels(), (std::pair<std::string, std::string>{std::to_string(step.cost1),
                                                                  std::to_string(step.cost2)}));
    EXPECT_TRUE(s.PriceTag2Shown());
    // Every press of the round, the upgrade too, paid the price it started with.
    EXPECT_EQ(
        s.Spent(),
        (Spend{{1, -paid1}, {2, -paid2}, {1, -paid1}, {2, -paid2}, {1, -paid1}, {2, -paid2}}));
    paid1 = step.cost1;
    paid2 = step.cost2;
  }
}

TEST_F(UI_UpgradeManagerTest, WithUpgradeAddCountTwoTheFirstUpgradeSkipsAPickaxe) {
  // The add count moves both the upgrade count and the pickaxe index. From 0 they go to 2, which
  // picks the 500 and 100 price and the Crystal row, and the second effect plays in place of the
  // first.
  m.UpgradeAddCount(2);
  EXPECT_EQ(m.UpgradeAddCount(), 2);
  m.Init();
  for (int i = 0; i < 3; ++i) m.OnClick_Enhance();
  EXPECT_EQ(m.upgradeCount, 2);
  EXPECT_FALSE(m.eff_upgrade_1->IsPlaying());
  EXPECT_TRUE(m.eff_upgrade_2->IsPlaying());
  EXPECT_EQ(m.enhanceCost1, 500);
  EXPECT_EQ(m.enhanceCost2, 100);
  s.t.StepSeconds(0.55f);
  EXPECT_EQ(m.pickaxeIndex, 2);
  EXPECT_EQ(m.tmp_title->Text(), "Crystal");
  ExpectBars(Bars(), {0.75f, 0.7f, 0.8f});
}

TEST_F(UI_UpgradeManagerTest, AnUpgradePastTheLastPickaxeEndsAfterTheSound) {
  TraceCapture trace;
  // Index 2 is the last row of the three-row table, so this upgrade has no row to show.
  m.pickaxeIndex = 2;
  m.Init();
  m.OnClick_Enhance();
  m.OnClick_Enhance();
  // Taken after two presses, so Crystal's speed of 0.75 should stand at about 0.95. Comparing with
  // these values shows that the missing row neither resets nor advances the bars.
  const std::vector<float> enhanced = Bars();
  m.OnClick_Enhance();
  s.t.StepSeconds(0.6f);
  // The index still moves on to 3, while the title, icon and bars keep showing Crystal.
  EXPECT_EQ(m.pickaxeIndex, 3);
  EXPECT_EQ(m.tmp_title->Text(), "Crystal");
  EXPECT_EQ(m.icon_item->GetSprite(), PickaxeIcons::Get("pickaxe_crystal"));
  ExpectBars(Bars(), enhanced);
  EXPECT_FALSE(m.obj_idleEffect->ActiveSelf());
  EXPECT_FALSE(m.obj_button->ActiveSelf());
  const auto sounds = trace.Events("sound");
  ASSERT_FALSE(sounds.empty());
  EXPECT_EQ(sounds.back()["index"], 102);
}

TEST_F(UI_UpgradeManagerTest, EachBarSparksWhereItNowEnds) {
  m.Init();
  s.t.Step();
  m.OnClick_Enhance();
  for (const auto& unit : m.paramUnits) {
    const Rect bar = unit->image_slider->GetRectTransform()->WorldRect();
    const Vector3 at = unit->eff_upgrade->GetTransform().Position();
    // The spark sits at the bar's left edge plus its width times the new value. Speed goes from
    // 0.2 to 0.3 here, so its spark is 30% of the way along, not at the old 20%.
    EXPECT_NEAR(at.x, bar.xMin() + bar.width * unit->paramValue, 1e-2f);
    EXPECT_NEAR(at.y, bar.center().y, 1e-2f);
    EXPECT_TRUE(unit->eff_upgrade->IsPlaying());
  }
}

TEST_F(UI_UpgradeManagerTest, ThePanelSpendsWhateverThePlayerHolds) {
  m.Init();
  m.OnClick_Enhance();
  s.t.Step();
  EXPECT_EQ(s.coins->currentCount, -20);  // nothing here checks the totals
  EXPECT_EQ(m.enhanceCount, 1);
}

TEST_F(UI_UpgradeManagerTest, ClosingMidUpgradeStillLandsTheUpgrade) {
  m.Init();
  for (int i = 0; i < 3; ++i) m.OnClick_Enhance();
  // Closes before any frame has passed, so the pickaxe has not changed yet. The delayed part must
  // go on while the panel is inactive, or the price would have risen without the new pickaxe.
  m.Close();
  s.t.StepSeconds(0.6f);
  EXPECT_EQ(m.pickaxeIndex, 1);
  m.Init();
  EXPECT_EQ(m.tmp_title->Text(), "Iron");
  EXPECT_EQ(PriceLabels(), (std::pair<std::string, std::string>{"30", "2"}));
}

TEST_F(UI_UpgradeManagerTest, CountsAndPricesAtTheEndsOfTheRangeNeverWrap) {
  m.Init();
  // With an add count of INT_MAX, a plain sum with INT_MAX - 1 would overflow, so both the upgrade
  // count and the pickaxe index must stop at INT_MAX.
  m.UpgradeAddCount(INT_MAX);
  m.upgradeCount = INT_MAX - 1;
  m.pickaxeIndex = INT_MAX - 1;
  m.upgradeDuration = INT_MAX;
  m.enhanceCount = INT_MAX;  // full: the next press upgrades
  m.enhanceCost1 = INT_MIN;  // paying it is the largest gain an int holds
  m.enhanceCost2 = INT_MAX;
  m.OnClick_Enhance();
  s.t.StepSeconds(0.6f);
  EXPECT_EQ(m.upgradeCount, INT_MAX);
  EXPECT_EQ(m.pickaxeIndex, INT_MAX);
  EXPECT_EQ(m.enhanceCount, 0);
  // Negating INT_MIN gives one more than an int can hold, so the gain is capped at INT_MAX. The
  // red-ore price negates to -INT_MAX, which fits.
  EXPECT_EQ(s.coins->currentCount, INT_MAX);
  EXPECT_EQ(s.red->currentCount, -INT_MAX);
}

TEST(UI_UpgradeManager, ThePriceTable) {
  struct Row {
    int upgradeCount;
    bool listed;
    int cost1, cost2;
  };
  for (const Row& r : {Row{0, true, 20, 0}, Row{1, true, 30, 2}, Row{2, true, 500, 100},
                       Row{3, false, 7, 8}, Row{-1, false, 7, 8}}) {
    // Starting values that match no listed price. For counts 3 and -1 the lookup returns false and
    // must leave both untouched, which is how the panel keeps its last price once the list runs
    // out.
    int c1 = 7, c2 = 8;
    EXPECT_EQ(UI_UpgradeManager::PriceFor(r.upgradeCount, c1, c2), r.listed) << r.upgradeCount;
    EXPECT_EQ(c1, r.cost1);
    EXPECT_EQ(c2, r.cost2);
  }
}

}  // namespace
