#include <gmock/gmock.h>

#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollView.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace {

using engine::ScrollView;
using engine::Vector2;

constexpr Vector2 kCentre{540, 960};

// A 400x400 viewport over a 400x1000 content column whose top starts at the
// viewport's top; vertical scrolling only.
class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    auto* viewport = s.Add("scroll", {0, 0}, {400, 400});
    scroll = viewport->GetSceneObject().AddComponent<ScrollView>();
    content = s.RectOf(s.Add("content", {0, 0}, {400, 1000}, &viewport->GetTransform()));
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
  }
  // Press at the centre, then move through the given offsets, one frame each.
  void Drag(std::initializer_list<Vector2> offsets) {
    s.t.PointerDown(kCentre);
    s.t.Step();
    Vector2 last = kCentre;
    for (const Vector2& o : offsets) {
      last = kCentre + o;
      s.t.PointerMove(last);
      s.t.Step();
    }
    s.t.PointerUp(last);
    s.t.Step();
  }
  ui_test::UiTestScene s;
  ScrollView* scroll;
  engine::RectTransform* content;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentAlongItsAxis) {
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1.0f);  // at the top
  // The drag starts once past the threshold, from where it started.
  Drag({{0, 20}, {50, 320}});
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 300));
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.5f);
  EXPECT_FALSE(scroll->Dragging());
}

TEST_F(ScrollViewTest, ClampedMovementKeepsTheViewportCovered) {
  Drag({{0, 20}, {0, 2000}});
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 600));
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 0.0f);
  Drag({{0, -20}, {0, -3000}});
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
  scroll->SetNormalizedPosition({0, 0.25f});
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 450));
}

TEST_F(ScrollViewTest, ADragStartedOnAButtonScrollsAndCancelsTheClick) {
  // 200 below the content's top, under the viewport centre.
  auto* image = s.Add("item", {0, 300}, {300, 150}, &content->GetTransform());
  auto* button = image->GetSceneObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->OnClick().AddListener([&clicks] { ++clicks; });
  s.t.PointerDown(kCentre);
  s.t.Step();
  EXPECT_EQ(button->CurrentSelectionState(), engine::Button::SelectionState::Pressed);
  s.t.PointerMove(kCentre + Vector2{0, 40});
  s.t.Step();
  // The scroll view took the drag, so the button was released at once.
  EXPECT_NE(button->CurrentSelectionState(), engine::Button::SelectionState::Pressed);
  s.t.PointerMove(kCentre + Vector2{0, 140});
  s.t.Step();
  s.t.PointerUp(kCentre + Vector2{0, 140});
  s.t.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 100));
}

// A child that takes drags itself and passes them on, as buttons inside
// scroll views do.
class PassThrough : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData& e) override { View()->OnBeginDrag(e); }
  void OnDrag(engine::PointerEventData& e) override {
    ++drags;
    View()->OnDrag(e);
  }
  void OnEndDrag(engine::PointerEventData& e) override { View()->OnEndDrag(e); }
  ScrollView* View() { return GetSceneObject().GetComponentInParent<ScrollView>(); }
  int drags = 0;
};

TEST_F(ScrollViewTest, DragsPassedOnByAChildMoveTheContent) {
  auto* item = s.Add("item", {0, 300}, {300, 150}, &content->GetTransform());
  auto* pass = item->GetSceneObject().AddComponent<PassThrough>();
  Drag({{0, 20}, {0, 220}});
  EXPECT_EQ(pass->drags, 2);
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 200));
}

}  // namespace
