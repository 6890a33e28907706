#include <gtest/gtest.h>

#include "tests/game/ui/UpgradeTestScene.hpp"

using namespace engine;
using namespace game;
using upgrade_test::UpgradeTestScene;

namespace {

// The playable scene's panel, driven by taps through the event system.
class UI_UpgradeGateTest : public ::testing::Test {
 protected:
  void Open() {
    s.Tap(*s.panel.upgradeButton);
    ASSERT_TRUE(m.GetSceneObject().ActiveSelf());
  }
  void TapEnhance() { s.Tap(*s.panel.enhanceButton); }

  UpgradeTestScene s;
  UI_UpgradeManager& m = s.Manager();
};

TEST_F(UI_UpgradeGateTest, TheUpgradeButtonOpensThePanelAndTheCloseButtonHidesIt) {
  ASSERT_NE(s.panel.gate, nullptr);
  EXPECT_TRUE(s.hub->IsUpdateReady());
  Open();
  EXPECT_FALSE(s.hub->IsUpdateReady());  // the mining loop waits while the player shops
  EXPECT_TRUE(m.obj_button->ActiveSelf());
  s.Tap(*s.panel.closeButton);
  EXPECT_FALSE(m.GetSceneObject().ActiveSelf());
  EXPECT_TRUE(s.hub->IsUpdateReady());
  Open();  // and again
  EXPECT_FALSE(s.hub->IsUpdateReady());
}

TEST_F(UI_UpgradeGateTest, EnhanceIsRefusedWhileUnaffordableAndAllowedOnceTheCountersHoldThePrice) {
  Open();
  s.t.Step();
  CustomButton& enhance = *s.panel.enhanceButton;
  EXPECT_FALSE(enhance.Interactable());
  TapEnhance();
  EXPECT_EQ(m.enhanceCount, 0);
  EXPECT_TRUE(s.Spent().empty());
  EXPECT_EQ(enhance.GetTransform().LocalScale(), Vector3(1.0f));  // no press feedback either

  s.Give(1, 19);  // one coin short
  s.t.Step();
  EXPECT_FALSE(enhance.Interactable());
  s.Give(1, 1);
  s.t.Step();
  EXPECT_TRUE(enhance.Interactable());
  TapEnhance();
  EXPECT_EQ(m.enhanceCount, 1);
  EXPECT_EQ(s.coins->currentCount, 0);
  s.t.Step();
  EXPECT_FALSE(enhance.Interactable());  // spent: the next press waits for more coins
}

TEST_F(UI_UpgradeGateTest, TheRedOrePriceCountsToo) {
  s.Give(1, 1000);
  Open();
  s.t.Step();
  for (int i = 0; i < 3; ++i) TapEnhance();  // the first upgrade: 30 coins and 2 red ore next
  ASSERT_EQ(m.upgradeCount, 1);
  s.t.StepSeconds(0.6f);
  s.Tap(*s.panel.closeButton);
  Open();
  s.t.Step();
  EXPECT_FALSE(s.panel.enhanceButton->Interactable());  // plenty of coins, no red ore
  s.Give(2, 2);
  s.t.Step();
  EXPECT_TRUE(s.panel.enhanceButton->Interactable());
  TapEnhance();
  EXPECT_EQ(s.red->currentCount, 0);
  EXPECT_EQ(s.coins->currentCount, 1000 - 3 * 20 - 30);
}

TEST_F(UI_UpgradeGateTest, AnUpgradeSelectsTheParameterSetOfTheNewPickaxeWhenThereIsOne) {
  s.Give(1, 100000);
  s.Give(2, 100000);
  const int expected[] = {1, 2, 2};  // there is no set 3: the last one stays
  for (int want : expected) {
    Open();
    s.t.Step();
    for (int i = 0; i < 3; ++i) TapEnhance();
    s.t.StepSeconds(0.6f);
    EXPECT_EQ(s.watcher->DebugParamIndex, want);
    ASSERT_NE(s.watcher->selectGameParam(), nullptr);
    EXPECT_EQ(s.watcher->selectGameParam()->pickaxeModelIndex, want);
    s.Tap(*s.panel.closeButton);
  }
  EXPECT_EQ(m.pickaxeIndex, 3);
}

TEST_F(UI_UpgradeGateTest, AnUpgradeLandingAfterThePanelClosedStillSelectsItsSet) {
  s.Give(1, 1000);
  Open();
  s.t.Step();
  for (int i = 0; i < 3; ++i) TapEnhance();
  s.Tap(*s.panel.closeButton);  // within the 200 ms before the new pickaxe
  s.t.StepSeconds(0.6f);
  EXPECT_EQ(s.watcher->DebugParamIndex, 1);
  EXPECT_TRUE(s.hub->IsUpdateReady());
}

TEST(UpgradePanelContent, APanelOpenedAsTheSceneIsBuiltKeepsTheLoopWaiting) {
  // Opened before the watcher's first frame, which starts the mining loop.
  UpgradeTestScene s({}, upgrade_test::ThreePickaxes(), true);
  ASSERT_TRUE(s.Manager().GetSceneObject().ActiveSelf());
  s.t.Step(3);
  EXPECT_FALSE(s.hub->IsUpdateReady());
  s.Tap(*s.panel.closeButton);
  EXPECT_TRUE(s.hub->IsUpdateReady());
}

TEST(UpgradePanelContent, WithoutTheGateThePanelPaysWhateverItIsAsked) {
  UpgradePanelOptions options;
  options.playableGate = false;
  UpgradeTestScene s(options);
  EXPECT_EQ(s.panel.gate, nullptr);
  s.Tap(*s.panel.upgradeButton);
  EXPECT_TRUE(s.hub->IsUpdateReady());  // capture builds gate the hub themselves
  s.t.Step();
  EXPECT_TRUE(s.panel.enhanceButton->Interactable());
  s.Tap(*s.panel.enhanceButton);
  EXPECT_EQ(s.Manager().enhanceCount, 1);
  EXPECT_EQ(s.coins->currentCount, -20);
}

TEST(UpgradePanelContent, TheOpenPanelCoversTheUpgradeButton) {
  UpgradeTestScene s;
  int opened = 0;
  s.panel.upgradeButton->OnClick().AddListener([&] { ++opened; });
  s.Tap(*s.panel.upgradeButton);
  ASSERT_TRUE(s.Manager().GetSceneObject().ActiveSelf());
  EXPECT_EQ(opened, 1);
  s.t.StepSeconds(0.3f);  // its press feedback has settled
  // A tap where the upgrade button is lands on the backdrop, not on the button.
  s.t.PointerDown(s.ScreenOf(*s.panel.upgradeButton));
  s.t.Step(3);
  EXPECT_EQ(s.panel.upgradeButton->GetTransform().LocalScale(), Vector3(1.0f));
  s.t.PointerUp(s.ScreenOf(*s.panel.upgradeButton));
  s.t.Step();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(s.Manager().GetSceneObject().ActiveSelf());
}

}  // namespace
