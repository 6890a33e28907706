/*
 * Checks how an image turns its fill settings into a clamped amount and a visible rectangle, and
 * that it keeps the sprite it is given. The tests build a 1080x1920 scene, add one image and read
 * results straight after the setters, with no frame stepped in between. Rectangles are in the
 * image's own space, with zero at its centre.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/ui/Image.hpp"
#include "tests/engine/ui/UiTestScene.hpp"

namespace {

using engine::Image;
using engine::Rect;

TEST(Image, FillAmountIsClampedToZeroToOne) {
  ui_test::UiTestScene s;
  Image* bar = s.Add("bar", {0, 0}, {200, 20});
  // NaN fails both comparisons of an ordinary clamp and would pass through it, so it has its own
  // row and must give 0.
  const std::pair<float, float> cases[] = {{0.25f, 0.25f},
                                           {-0.5f, 0.0f},
                                           {1.7f, 1.0f},
                                           {1.0f, 1.0f},
                                           {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                                           {std::numeric_limits<float>::infinity(), 1.0f}};
  for (const auto& [in, out] : cases) {
    bar->SetFillAmount(in);
    EXPECT_EQ(bar->FillAmount(), out) << in;
  }
}

TEST(Image, LinearFillsShowThePartFromTheirOrigin) {
  ui_test::UiTestScene s;
  Image* bar = s.Add("bar", {0, 0}, {200, 20});
  bar->SetType(Image::Type::Filled);
  bar->SetFillAmount(0.25f);
  struct Case {
    Image::FillMethod method;
    int origin;
    Rect local;
  };
  // A quarter of 200x20 is 50 wide or 5 high. Right fill starts at 100 - 50 = 50, top fill at 10 -
  // 5 = 5.
  const Case cases[] = {
      {Image::FillMethod::Horizontal,
       static_cast<int>(Image::OriginHorizontal::Left),
       {-100, -10, 50, 20}},
      {Image::FillMethod::Horizontal,
       static_cast<int>(Image::OriginHorizontal::Right),
       {50, -10, 50, 20}},
      {Image::FillMethod::Vertical,
       static_cast<int>(Image::OriginVertical::Bottom),
       {-100, -10, 200, 5}},
      {Image::FillMethod::Vertical,
       static_cast<int>(Image::OriginVertical::Top),
       {-100, 5, 200, 5}},
      {Image::FillMethod::Radial360, 0, {-100, -10, 200, 20}},  // cut by the backend
  };
  for (const Case& c : cases) {
    bar->SetFillMethod(c.method);
    bar->SetFillOrigin(c.origin);
    EXPECT_EQ(bar->FilledLocalRect(), c.local);
  }
  // The amount is still 0.25 here, but a Simple image must report the full texture range.
  bar->SetType(Image::Type::Simple);
  EXPECT_EQ(bar->FilledUvRect(), (Rect{0, 0, 1, 1}));
}

TEST(Image, KeepsItsSprite) {
  ui_test::UiTestScene s;
  Image* icon = s.Add("icon", {0, 0}, {64, 64});
  EXPECT_EQ(icon->GetSprite(), nullptr);
  const engine::SpriteRef coin = engine::MakeSprite({"coin", "items", 0, {0, 0, 64, 64}});
  icon->SetSprite(coin);
  EXPECT_EQ(icon->GetSprite()->name, "coin");
}

}  // namespace
