/*
 * Loads the finger tour scene and judges its simulated presses by the tap counts in the button
 * captions. The data asset is global, so the fixture unloads it both before and after each test to
 * keep one test's mode out of the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Label.hpp"
#include "tests/support/TestWorld.hpp"
#include "zubkit/flow/FingerOverlay.hpp"
#include "zubkit/flow/FingerUI.hpp"
#include "zubkit/scenes/FingerTour.hpp"
#include "zubkit/scenes/ZubkitFingerScene.hpp"
#include "zubkit/toolkit/Data.hpp"

namespace {

class ZubkitFingerSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Zubkit::_Data_ForReadability::Unload();
    Zubkit::RegisterFingerScene(t.world.GetScenes());
    t.world.GetScenes().LoadSceneNow(Zubkit::ZubkitFingerScene::kName);
    t.Step();
  }
  // The scene switches the loaded asset to Capture; the next test reads the file afresh.
  void TearDown() override { Zubkit::_Data_ForReadability::Unload(); }

  std::string Caption(const std::string& button) {
    engine::SceneObject* o = t.world.Find(button);
    EXPECT_NE(o, nullptr) << button;
    // A fatal assertion can't be used in a function that returns a value, so a missing button
    // records a failure and yields an empty caption.
    return o != nullptr ? o->GetComponentInChildren<engine::Label>()->Text() : "";
  }

  testing_support::TestWorld t;
};

TEST_F(ZubkitFingerSceneTest, TheTourPressesTheButtonsThroughTheShownFinger) {
  Zubkit::FingerUI* finger = Zubkit::FingerUI::Inst();
  ASSERT_NE(finger, nullptr);
  EXPECT_TRUE(
      finger->GetSceneObject().ActiveInHierarchy());  // shown in spite of the shipped Build mode
  t.StepSeconds(2.0f);                                // glide 0.6 s, hold 1 s, release
  // One glide and hold take 1.6 s, so at 2 s the first press has been released, while the second
  // can't be before 3.2 s.
  EXPECT_EQ(Caption("DigButton"), "Dig\n1 tap");
  EXPECT_EQ(Caption("SellButton"), "Sell\n0 taps");
  t.StepSeconds(2.0f);
  EXPECT_EQ(Caption("SellButton"), "Sell\n1 tap");
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning) + t.CountLogs(engine::LogLevel::Error), 0);
}

TEST_F(ZubkitFingerSceneTest, AnyKeyStopsTheTourAndLiftsItsPress) {
  auto* tour = t.world.Find("FingerTour")->GetComponent<Zubkit::gallery::FingerTour>();
  // One second lies between the end of the glide at 0.6 s and the release at 1.6 s, so the finger
  // is pressing.
  t.StepSeconds(1.0f);
  ASSERT_TRUE(tour->Holding());
  t.KeyDown(engine::KeyCode::Space);
  t.Step(2);
  EXPECT_FALSE(tour->Enabled());
  EXPECT_FALSE(t.world.GetInput().PointerHeld());
  EXPECT_EQ(Caption("DigButton"), "Dig\n1 tap");  // the lifted press still lands as a click
}

}  // namespace
