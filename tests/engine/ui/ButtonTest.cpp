/*
 * Drives a Button with simulated pointer input and checks its selection state, the tint on its
 * Image and its click count. The fixture builds one button with a different colour for each state
 * and leaves the pointer off it. Tests then move, press or tap, step the world so the input takes
 * effect, and compare state and tint through a shared helper. The last test overrides the pointer
 * handlers in a subclass and checks that its own effect and the base state change both happen.
 */
#include <gmock/gmock.h>

#include "engine/ui/Button.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace {

using engine::Button;
using engine::Color;
using engine::Vector2;
using State = engine::Button::SelectionState;

// An element added at {0, 0} is hit at kOn. kOff is 660 lower in y, far beyond the 50 that a
// 100-high button reaches from its centre.
constexpr Vector2 kOn{540, 960};
constexpr Vector2 kOff{540, 300};

class ButtonTest : public ::testing::Test {
 protected:
  ButtonTest() {
    image = s.Add("button", {0, 0}, {200, 100});
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    button = image->GetSceneObject().AddComponent<Button>();
    engine::ColorBlock colors;
    colors.normalColor = {1, 1, 1, 1};
    colors.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.selectedColor = {0.8f, 0.8f, 1, 1};
    colors.disabledColor = {0.3f, 0.3f, 0.3f, 0.5f};
    button->SetColors(colors);
    button->OnClick().AddListener([this] { ++clicks; });
    // The pointer starts off the button so that tests begin in Normal rather than Highlighted.
    s.t.PointerMove(kOff);
    s.t.Step();
  }
  // The tint is compared exactly, so it must have its final value by the time of the check, not be
  // part way through a fade.
  void Expect(State state, const Color& tint) {
    EXPECT_EQ(button->CurrentSelectionState(), state);
    EXPECT_EQ(image->TintColor(), tint);
    EXPECT_EQ(image->GetColor(), Color(0.2f, 0.4f, 0.6f, 1));  // the tint never overwrites it
  }
  ui_test::UiTestScene s;
  engine::Image* image;
  Button* button;
  int clicks = 0;
};

TEST_F(ButtonTest, ColourBlockFollowsThePointer) {
  EXPECT_EQ(button->TargetGraphic(), image);  // taken from its own object
  Expect(State::Normal, button->Colors().normalColor);
  s.t.PointerMove(kOn);
  s.t.Step();
  Expect(State::Highlighted, button->Colors().highlightedColor);
  s.t.PointerDown(kOn);
  s.t.Step();
  Expect(State::Pressed, button->Colors().pressedColor);
  s.t.PointerUp(kOn);
  s.t.Step();
  // The pointer is still over the button here, so Selected has to win over Highlighted.
  Expect(State::Selected, button->Colors().selectedColor);
  EXPECT_EQ(s.events->SelectedObject(), &button->GetSceneObject());
  EXPECT_EQ(clicks, 1);
  s.t.PointerMove(kOff);
  s.t.Tap(kOff);  // pressing elsewhere drops the selection
  Expect(State::Normal, button->Colors().normalColor);
  EXPECT_EQ(image->DrawColor(), Color(0.2f, 0.4f, 0.6f, 1));
}

TEST_F(ButtonTest, DisabledButtonsShowTheDisabledColourAndDoNotClick) {
  button->SetInteractable(false);
  // No Step comes before this check: the setter itself must update state and tint.
  Expect(State::Disabled, button->Colors().disabledColor);
  // The image's alpha 1 times the disabled tint's alpha 0.5 gives 0.5.
  EXPECT_FLOAT_EQ(image->DrawColor().a, 0.5f);
  s.t.Tap(kOn);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(s.events->SelectedObject(), nullptr);
  button->SetInteractable(true);
  Expect(State::Highlighted, button->Colors().highlightedColor);  // the pointer is on it
  s.t.Tap(kOn);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ReleasingOffTheButtonDoesNotClick) {
  s.t.PointerDown(kOn);
  s.t.Step();
  s.t.PointerUp(kOff);
  s.t.Step();
  EXPECT_EQ(clicks, 0);
  // The press alone selects the button, and releasing elsewhere does not undo that.
  Expect(State::Selected, button->Colors().selectedColor);
}

// What a game button does: extend the press handling and call the base.
class ShrinkButton : public Button {
 public:
  void OnPointerDown(engine::PointerEventData& e) override {
    if (!IsInteractable()) return;
    GetTransform().SetLocalScale(engine::Vector3{0.85f});
    Button::OnPointerDown(e);
  }
  // Unlike the press, this has no interactable check, so a button disabled while held still
  // returns to full size.
  void OnPointerUp(engine::PointerEventData& e) override {
    GetTransform().SetLocalScale(engine::Vector3{1.0f});
    Button::OnPointerUp(e);
  }
};

TEST(ButtonSubclass, PointerHandlersCanBeExtended) {
  ui_test::UiTestScene s;
  auto* image = s.Add("shrink", {0, 0}, {200, 100});
  auto* button = image->GetSceneObject().AddComponent<ShrinkButton>();
  s.t.PointerDown(kOn);
  s.t.Step();
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 0.85f);
  EXPECT_EQ(button->CurrentSelectionState(), State::Pressed);
  s.t.PointerUp(kOn);
  s.t.Step();
  EXPECT_FLOAT_EQ(button->GetTransform().LocalScale().x, 1.0f);
}

}  // namespace
