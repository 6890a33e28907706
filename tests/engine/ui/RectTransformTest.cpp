/*
 * Checks that anchors, pivots, offsets and sizes give the right rectangle on screen, and that
 * reading them back agrees. Layout values are in canvas units, while world rectangles are in
 * screen pixels; the canvas scale joins the two. At the default 1080x1920 screen the scale is 1,
 * so the numbers match directly. Apart from the screen test, which steps a frame after resizing,
 * results are read right after each change.
 */
#include <gmock/gmock.h>

#include "engine/ui/RectTransform.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

// Scaled layout goes through float products, so edges are compared within a thousandth of a pixel
// instead of exactly.
void ExpectRect(const Rect& r, const Rect& expected) {
  EXPECT_NEAR(r.x, expected.x, 1e-3f);
  EXPECT_NEAR(r.y, expected.y, 1e-3f);
  EXPECT_NEAR(r.width, expected.width, 1e-3f);
  EXPECT_NEAR(r.height, expected.height, 1e-3f);
}

// Expected rectangles are in pixels. For TallMatchHeight the scale is 2400 / 1920 = 1.25, so the
// corner box is 250x125 and its x is 1080 - 25 - 250 = 805. Matching width on the same screen
// keeps the scale at 1.
struct ScreenCase {
  const char* name;
  engine::Vector2Int screen;
  float match;
  Rect corner;   // 200x100 at the top-right, 20 units in from both edges
  Rect stretch;  // the whole canvas less 10 units on every side
};

class RectTransformScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(RectTransformScreens, AnchorsFollowTheScreenThroughTheScaler) {
  const ScreenCase& c = GetParam();
  ui_test::UiTestScene s;  // laid out at 1080x1920 first, then resized
  RectTransform* corner = s.RectOf(s.Add("corner", {0, 0}, {200, 100}));
  corner->SetAnchors({1, 1}, {1, 1});
  corner->SetPivot({1, 1});
  corner->SetAnchoredPosition({-20, -20});
  RectTransform* stretch = s.RectOf(s.Add("stretch", {0, 0}, {0, 0}));
  stretch->SetAnchors({0, 0}, {1, 1});
  stretch->SetOffsetMin({10, 10});
  stretch->SetOffsetMax({-10, -10});

  s.t.world.SetScreenSize(c.screen);
  s.scaler->SetMatchWidthOrHeight(c.match);
  // The frame lets the scaler take up the new screen size and match before the rectangles are
  // read.
  s.t.Step();
  ExpectRect(corner->WorldRect(), c.corner);
  ExpectRect(stretch->WorldRect(), c.stretch);
  // Resizing changes pixels only; the values set in canvas units must read back as they were.
  EXPECT_EQ(corner->AnchoredPosition(), Vector2(-20, -20));
  EXPECT_NEAR(stretch->OffsetMin().x, 10.0f, 1e-3f);
  EXPECT_NEAR(stretch->OffsetMax().y, -10.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RectTransformScreens,
    ::testing::Values(
        ScreenCase{"Reference", {1080, 1920}, 0.0f, {860, 1800, 200, 100}, {10, 10, 1060, 1900}},
        ScreenCase{"HalfSize", {540, 960}, 0.0f, {430, 900, 100, 50}, {5, 5, 530, 950}},
        ScreenCase{
            "TallMatchWidth", {1080, 2400}, 0.0f, {860, 2280, 200, 100}, {10, 10, 1060, 2380}},
        ScreenCase{"TallMatchHeight",
                   {1080, 2400},
                   1.0f,
                   {805, 2250, 250, 125},
                   {12.5f, 12.5f, 1055, 2375}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransform, WorldPositionsAreScreenPixelsAndMovingTheTransformMovesTheRect) {
  ui_test::UiTestScene s({540, 960});  // scale 0.5
  RectTransform* icon = s.RectOf(s.Add("icon", {0, 0}, {40, 40}));
  EXPECT_EQ(icon->GetTransform().Position(), engine::Vector3(270, 480, 0));
  // What a flying icon does: jump to a screen point, read back in canvas units.
  icon->GetTransform().SetPosition({100, 200, 0});
  // At scale 0.5 the 40 unit icon covers 20 pixels, centred on the point. Its anchored position is
  // the pixel distance from the screen centre doubled: (-340, -560).
  ExpectRect(icon->WorldRect(), {90, 190, 20, 20});
  EXPECT_EQ(icon->AnchoredPosition(), Vector2((100 - 270) * 2, (200 - 480) * 2));
  icon->SetAnchoredPosition({0, 100});
  EXPECT_EQ(icon->GetTransform().Position(), engine::Vector3(270, 530, 0));
}

TEST(RectTransform, ChildrenKeepTheirAnchorsWhenTheParentResizes) {
  ui_test::UiTestScene s;
  auto* panel = s.Add("panel", {0, 0}, {400, 200});
  RectTransform* badge = s.RectOf(s.Add("badge", {0, 0}, {20, 20}, &panel->GetTransform()));
  badge->SetAnchors({1, 1}, {1, 1});
  badge->SetAnchoredPosition({-5, -5});
  // The panel's right edge is 540 + 200. The badge's centre sits 5 inside it and its left edge
  // another 10, hence the 15.
  ExpectRect(badge->WorldRect(), {540 + 200 - 15, 960 + 100 - 15, 20, 20});
  s.RectOf(panel)->SetSizeDelta({600, 300});
  ExpectRect(badge->WorldRect(), {540 + 300 - 15, 960 + 150 - 15, 20, 20});
  // With the pivot at its corner, the panel's lower-left lands on (540, 960) and its full 600x300
  // extends up and right.
  s.RectOf(panel)->SetPivot({0, 0});  // the panel now grows from its lower-left corner
  ExpectRect(badge->WorldRect(), {540 + 600 - 15, 960 + 300 - 15, 20, 20});
  EXPECT_EQ(badge->AnchoredPosition(), Vector2(-5, -5));
}

TEST(RectTransform, OffsetsAndSizeDeltaAgree) {
  ui_test::UiTestScene s;
  RectTransform* r = s.RectOf(s.Add("bar", {0, 0}, {100, 100}));
  r->SetAnchors({0, 0.5f}, {1, 0.5f});
  r->SetPivot({0.25f, 0.5f});
  r->SetOffsetMin({30, -20});
  r->SetOffsetMax({-50, 40});
  EXPECT_EQ(r->OffsetMin(), Vector2(30, -20));
  EXPECT_EQ(r->OffsetMax(), Vector2(-50, 40));
  // The size delta is the max offset minus the min offset: -50 - 30 = -80 and 40 + 20 = 60. The
  // anchors span 1080 across, so the width is 1080 - 80 = 1000.
  EXPECT_EQ(r->SizeDelta(), Vector2(-80, 60));
  ExpectRect(r->WorldRect(), {30, 940, 1000, 60});
  // This sets the final width, not the delta, so the anchor span has to be taken off first.
  r->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 500);
  EXPECT_NEAR(r->GetRect().width, 500.0f, 1e-3f);
}

TEST(RectTransform, ReparentingKeepsTheWorldPosition) {
  ui_test::UiTestScene s;
  auto* left = s.Add("left", {-300, 0}, {200, 200});
  auto* right = s.Add("right", {300, 0}, {200, 200});
  RectTransform* item = s.RectOf(s.Add("item", {10, 10}, {50, 50}, &left->GetTransform()));
  const Rect before = item->WorldRect();
  item->GetTransform().SetParent(&right->GetTransform());
  ExpectRect(item->WorldRect(), before);
  // The item's centre stays at x = 540 - 300 + 10 = 250. Seen from the new parent's centre at 840,
  // that is -590.
  EXPECT_EQ(item->AnchoredPosition(), Vector2(-590, 10));
}

}  // namespace
