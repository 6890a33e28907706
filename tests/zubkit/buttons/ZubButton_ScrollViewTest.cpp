/*
 * Checks how a button inside a scroll view shares the pointer with it: a drag moves the content
 * and cancels the press, while a tap still clicks. Build() lays out the view and optionally adds
 * the pass-through to the button, Drag() plays a press, two moves and a release, and the tests
 * compare content position, click count and event log.
 */
#include <gmock/gmock.h>

#include "engine/ui/ScrollView.hpp"
#include "tests/zubkit/buttons/ZubButtonTestScene.hpp"
#include "zubkit/buttons/ZubButton_ScrollView.hpp"

namespace {

using engine::Vector2;
using ::testing::ElementsAre;
using zub_test::ButtonScene;
using zub_test::Ev;
using zub_test::RecordingHandler;
using Zubkit::ZubButton;

// A 400 x 400 vertical scroll view over a 400 x 1000 content column, with one
// button under the viewport's centre.
class ZubButton_ScrollViewTest : public ::testing::Test {
 protected:
  void Build(bool passDrags) {
    engine::SceneObject* view = s.t.world.CreateObject("scroll", &s.canvas->GetTransform());
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({400, 400});
    view->AddComponent<engine::Image>();
    scroll = view->AddComponent<engine::ScrollView>();
    scroll->SetHorizontal(false);
    engine::SceneObject* c = s.t.world.CreateObject("content", &view->GetTransform());
    content = c->AddComponent<engine::RectTransform>();
    content->SetSizeDelta({400, 1000});
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    // The content's top sits 200 above the view's centre, so its own centre is 200 - 500 = -300.
    // An item at +300 therefore lands on the screen centre, where Drag() and Tap() press.
    button = s.AddButton(
        "item", {0, 300}, {300, 150},
        [&](engine::SceneObject& o, ZubButton& b) {
          o.AddComponent<RecordingHandler>(s.log);
          if (passDrags) pass = b.AddScrollView();
        },
        &c->GetTransform());
    button->onClick.AddListener([this] { ++clicks; });
  }
  void Drag(Vector2 to) {
    s.Down(ButtonScene::kCentre);
    // A short first move passes the drag threshold, so the second move of a 220 drag scrolls 220 -
    // 20 = 200.
    s.Move(ButtonScene::kCentre + Vector2{0, 20});
    s.Move(ButtonScene::kCentre + to);
    s.Up(ButtonScene::kCentre + to);
  }

  ButtonScene s;
  engine::ScrollView* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  ZubButton* button = nullptr;
  Zubkit::ZubButton_ScrollView* pass = nullptr;
  int clicks = 0;
};

TEST_F(ZubButton_ScrollViewTest, ADragStartedOnTheButtonScrollsTheViewAndCancelsTheClick) {
  Build(true);
  EXPECT_EQ(pass->ScrollRect(), scroll);
  Drag({0, 220});
  // The scroll view's drag starts once past the threshold, from where it started.
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 200));
  EXPECT_FALSE(scroll->Dragging());
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(button->state, Ev::Idle);
  // The press ends in Cancel and then Idle, with no Click between them.
  EXPECT_THAT(s.log,
              ElementsAre("enter:Idle", "send:Hover", "send:Down", "send:Cancel", "send:Idle"));
}

TEST_F(ZubButton_ScrollViewTest, ATapStillClicksWithoutScrolling) {
  Build(true);
  s.Tap(ButtonScene::kCentre);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(ZubButton_ScrollViewTest, WithoutThePassThroughTheButtonKeepsItsDrags) {
  Build(false);
  Drag({0, 220});
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(clicks, 0);
}

TEST_F(ZubButton_ScrollViewTest, TheScrollViewIsLookedUpAgainOnceTheKeptOneIsGone) {
  Build(true);
  // Makes the pass-through find its scroll view first, so the next lookup starts from a reference
  // that has gone stale.
  ASSERT_EQ(pass->ScrollRect(), scroll);
  // Destroys the component alone; the view object, the content and the button stay in place.
  s.t.world.DestroyImmediate(scroll);
  EXPECT_EQ(pass->ScrollRect(), nullptr);
  Drag({0, 220});  // nothing to pass to: no harm done
  EXPECT_EQ(button->state, Ev::Idle);
}

}  // namespace
