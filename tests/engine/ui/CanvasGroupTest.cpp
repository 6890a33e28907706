#include <gmock/gmock.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace {

using engine::CanvasGroup;

TEST(CanvasGroup, AlphaMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
  ui_test::UiTestScene s;
  auto* panel = s.Add("panel", {0, 0}, {400, 400});
  auto* row = s.Add("row", {0, 0}, {300, 100}, &panel->GetTransform());
  auto* icon = s.Add("icon", {0, 0}, {50, 50}, &row->GetTransform());
  auto* outer = panel->GetSceneObject().AddComponent<CanvasGroup>();
  auto* inner = row->GetSceneObject().AddComponent<CanvasGroup>();
  outer->SetAlpha(0.5f);
  inner->SetAlpha(0.4f);
  icon->SetColor({1, 0, 0, 0.5f});
  icon->SetTintColor({0.5f, 1, 1, 1});

  EXPECT_FLOAT_EQ(panel->GroupAlpha(), 0.5f);
  EXPECT_FLOAT_EQ(icon->GroupAlpha(), 0.2f);
  EXPECT_EQ(icon->DrawColor(), engine::Color(0.5f, 0, 0, 0.1f));
  inner->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(icon->GroupAlpha(), 0.4f);
  inner->SetEnabled(false);  // a disabled group counts for nothing
  EXPECT_FLOAT_EQ(icon->GroupAlpha(), 0.5f);
  outer->SetAlpha(3.0f);
  EXPECT_FLOAT_EQ(outer->Alpha(), 1.0f);
}

TEST(CanvasGroup, NonInteractableGroupDisablesTheButtonsBelow) {
  ui_test::UiTestScene s;
  auto* panel = s.Add("panel", {0, 0}, {400, 400});
  auto* image = s.Add("button", {0, 0}, {100, 100}, &panel->GetTransform());
  auto* button = image->GetSceneObject().AddComponent<engine::Button>();
  auto* group = panel->GetSceneObject().AddComponent<CanvasGroup>();
  int clicks = 0;
  button->OnClick().AddListener([&clicks] { ++clicks; });
  group->SetInteractable(false);
  s.t.Step();
  EXPECT_EQ(button->CurrentSelectionState(), engine::Button::SelectionState::Disabled);
  EXPECT_EQ(image->TintColor(), button->Colors().disabledColor);
  s.t.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  s.t.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
