/*
 * Presses a CustomButton through the event system and follows its scale, selection state, colour
 * and click count. A press starts a shrink towards kPressedScale and a release starts a tween back
 * to 1, so the tests vary how long the pointer stays down and whether the button is interactable.
 * Input takes effect as the world steps, so scales are read after a Step or StepSeconds.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tweens.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/ui/CustomButton.hpp"
#include "tests/support/TestWorld.hpp"

using namespace engine;
using namespace game;

namespace {

constexpr Vector2 kOn{540.0f, 960.0f};

// One button in the middle of a 1080 x 1920 canvas, pressed through the
// event system with injected pointer input.
class CustomButtonTest : public ::testing::Test {
 protected:
  CustomButtonTest() {
    t.world.SetScreenSize({1080, 1920});
    t.world.BuildScene([this](World& w) {
      w.CreateObject("EventSystem")->AddComponent<EventSystem>();
      SceneObject* canvas = w.CreateObject("Canvas");
      canvas->AddComponent<RectTransform>();
      canvas->AddComponent<Canvas>();
      SceneObject* o = w.CreateObject("Button", &canvas->GetTransform());
      o->AddComponent<RectTransform>()->SetSizeDelta({300.0f, 120.0f});
      image = o->AddComponent<Image>();
      button = o->AddComponent<CustomButton>();
      ColorBlock colors;
      // The two colours differ in every channel, so the image's colour tells which state was
      // applied.
      colors.normalColor = Color(0.9f, 1.0f, 0.9f, 1.0f);
      colors.disabledColor = Color(0.4f, 0.4f, 0.4f, 0.5f);
      button->SetColors(colors);
      button->OnClick().AddListener([this] { ++clicks; });
    });
    // Runs the first frame before a test sends input.
    t.Step();
  }

  float Scale() const { return button->GetTransform().LocalScale().x; }

  testing_support::TestWorld t;
  Image* image = nullptr;
  CustomButton* button = nullptr;
  int clicks = 0;
};

TEST_F(CustomButtonTest, ShrinksWhilePressedAndGrowsBackOnRelease) {
  t.PointerDown(kOn);
  t.StepSeconds(0.3f);
  EXPECT_NEAR(Scale(), CustomButton::kPressedScale, 1e-5f);
  EXPECT_EQ(button->CurrentSelectionState(), Button::SelectionState::Pressed);
  t.PointerUp(kOn);
  t.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_EQ(clicks, 1);
}

// The release comes while the shrink is still running, so the two tweens overlap. The lowest scale
// over 30 frames shows that the overlap never goes below the full shrink.
TEST_F(CustomButtonTest, AQuickTapEndsAtScaleOne) {
  t.PointerDown(kOn);
  t.Step();
  const float pressed = Scale();
  EXPECT_LT(pressed, 1.0f);  // the shrink had begun
  t.PointerUp(kOn);
  float lowest = pressed;
  for (int i = 0; i < 30; ++i) {
    t.Step();
    lowest = std::min(lowest, Scale());
  }
  EXPECT_GE(lowest, CustomButton::kPressedScale);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);  // the grow-back, started last, ends last
  EXPECT_EQ(clicks, 1);
}

// Press and release are treated differently: the press starts no tween, but the release starts one
// even here. It runs from 1 to 1, so only IsTweening reveals it.
TEST_F(CustomButtonTest, ANonInteractableButtonDoesNotShrinkButStillGrowsBackOnRelease) {
  button->SetInteractable(false);
  t.PointerDown(kOn);
  for (int i = 0; i < 20; ++i) {
    t.Step();
    EXPECT_EQ(Scale(), 1.0f) << i;
  }
  // Not even the standard handling: it never shows as pressed.
  EXPECT_EQ(button->CurrentSelectionState(), Button::SelectionState::Disabled);
  EXPECT_FALSE(Tweens::IsTweening(button->GetSceneObject()));
  t.PointerUp(kOn);
  t.Step();
  EXPECT_TRUE(Tweens::IsTweening(button->GetSceneObject()));
  t.StepSeconds(0.3f);
  EXPECT_EQ(Scale(), 1.0f);
  EXPECT_EQ(clicks, 0);
}

TEST_F(CustomButtonTest, ReleasingMidShrinkGrowsBackFromWhereItGot) {
  t.PointerDown(kOn);
  t.StepSeconds(0.05f);
  const float mid = Scale();
  ASSERT_GT(mid, CustomButton::kPressedScale);
  t.PointerUp(kOn);
  t.Step();
  // The 0.02 allows for a little more shrinking in the frame that handles the release.
  EXPECT_GE(Scale(), mid - 0.02f);  // no jump to the full shrink
  t.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

// The colour is checked with no Step in between, so OnEnabled has to set it at once. The same tap
// is sent in both states: it counts for nothing while disabled and as one click afterwards.
TEST_F(CustomButtonTest, OnEnabledSwitchesTheButtonAndItsColour) {
  button->OnEnabled(false);
  EXPECT_FALSE(button->Enabled());
  EXPECT_EQ(image->GetColor(), button->Colors().disabledColor);
  t.Tap(kOn);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(Scale(), 1.0f);
  button->OnEnabled(true);
  EXPECT_TRUE(button->Enabled());
  EXPECT_EQ(image->GetColor(), button->Colors().normalColor);
  t.Tap(kOn);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
