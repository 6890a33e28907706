/*
 * Checks how CanvasGroup settings on parent objects reach the graphics and buttons below them.
 * Alpha is multiplied along the chain of groups, while interactability is decided for a button by
 * the groups on and above its object. The table test first makes a button store its answer, then
 * alters the groups or the hierarchy and asks again.
 */
#include <gmock/gmock.h>

#include <functional>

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
  // Both groups count: 0.5 * 0.4 = 0.2.
  EXPECT_FLOAT_EQ(icon->GroupAlpha(), 0.2f);
  // Colour, tint and group alpha are multiplied: red is 1 * 0.5 = 0.5, and alpha is 0.5 * 1 * 0.2
  // = 0.1. Group alpha leaves the red channel alone.
  EXPECT_EQ(icon->DrawColor(), engine::Color(0.5f, 0, 0, 0.1f));
  inner->SetIgnoreParentGroups(true);
  EXPECT_FLOAT_EQ(icon->GroupAlpha(), 0.4f);
  inner->SetEnabled(false);  // a disabled group counts for nothing
  // Disabling inner drops its ignore flag along with its alpha, so outer's 0.5 reaches the icon
  // again.
  EXPECT_FLOAT_EQ(icon->GroupAlpha(), 0.5f);
  // Alpha above 1 is clamped when set.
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
  // The change was made on the group, not on the button, so a frame runs before the button's state
  // and tint are read.
  s.t.Step();
  EXPECT_EQ(button->CurrentSelectionState(), engine::Button::SelectionState::Disabled);
  EXPECT_EQ(image->TintColor(), button->Colors().disabledColor);
  s.t.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  group->SetInteractable(true);
  s.t.Tap({540, 960});
  EXPECT_EQ(clicks, 1);
}

// A button keeps its groups' answer between frames; every kind of change to the
// groups above it, or to where it hangs, must still reach it.
TEST(CanvasGroup, ButtonsSeeEveryChangeOfTheGroupsAbove) {
  struct Scene {
    engine::World* world;
    engine::SceneObject* panel;
    engine::SceneObject* row;
    engine::SceneObject* other;
    CanvasGroup* outer;  // on panel, not interactable
    CanvasGroup* inner;  // on row, interactable
    engine::Button* button;
  };
  struct Case {
    const char* name;
    std::function<void(Scene&)> change;
    // The answer expected from the button after the change.
    bool interactable;
  };
  // Each case starts with outer blocking the button, so a case expects true when its change takes
  // outer out of effect, and false when some group still blocks.
  const Case cases[] = {
      {"unchanged", [](Scene&) {}, false},
      {"outer made interactable", [](Scene& c) { c.outer->SetInteractable(true); }, true},
      {"inner ignores its parents", [](Scene& c) { c.inner->SetIgnoreParentGroups(true); }, true},
      {"outer disabled", [](Scene& c) { c.outer->SetEnabled(false); }, true},
      {"panel made inactive", [](Scene& c) { c.panel->SetActive(false); }, true},
      {"outer destroyed", [](Scene& c) { c.world->DestroyImmediate(c.outer); }, true},
      {"row moved out from under the panel",
       [](Scene& c) { c.row->GetTransform().SetParent(&c.other->GetTransform()); }, true},
      {"inner made not interactable", [](Scene& c) { c.inner->SetInteractable(false); }, false},
      {"a group added below the others",
       [](Scene& c) {
         // This group sits on the button's own object. Outer is opened as well, so the new group
         // alone can account for the false answer.
         c.button->GetSceneObject().AddComponent<CanvasGroup>()->SetInteractable(false);
         c.outer->SetInteractable(true);
       },
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // Each case gets its own scene, since the changes destroy, move and disable objects.
    ui_test::UiTestScene s;
    Scene c;
    c.world = &s.t.world;
    c.panel = &s.Add("panel", {0, 0}, {400, 400})->GetSceneObject();
    c.row = &s.Add("row", {0, 0}, {300, 100}, &c.panel->GetTransform())->GetSceneObject();
    c.other = &s.Add("other", {0, 0}, {300, 100})->GetSceneObject();
    auto* image = s.Add("button", {0, 0}, {100, 100}, &c.row->GetTransform());
    c.button = image->GetSceneObject().AddComponent<engine::Button>();
    c.outer = c.panel->AddComponent<CanvasGroup>();
    c.inner = c.row->AddComponent<CanvasGroup>();
    c.outer->SetInteractable(false);
    s.t.Step();
    ASSERT_FALSE(c.button->IsInteractable());  // the answer is kept from here on
    k.change(c);
    // Asked before any frame has run, so a stored answer must be dropped by the change itself. The
    // second check, after a Step, makes sure the frame's update does not bring the old answer
    // back.
    EXPECT_EQ(c.button->IsInteractable(), k.interactable);
    s.t.Step();
    EXPECT_EQ(c.button->IsInteractable(), k.interactable);
  }
}

}  // namespace
