// Needs the SDL backend; builds without it leave this file empty.
#if DEEPVEIN_HAS_SDL
#include <gtest/gtest.h>

#include "engine/backend/RgbaImage.hpp"
#include "engine/backend/gl/CanvasDrawer.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "tests/engine/backend/sdl/OffscreenBackend.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::Color;
using engine::Image;
using engine::Vector2;
using engine::Vector2Int;

constexpr Vector2Int kSize{100, 100};

class CanvasDrawerTest : public ::testing::Test {
 protected:
  CanvasDrawerTest() {
    t.world.SetScreenSize(kSize);
    t.world.CreateObject("camera")->AddComponent<engine::Camera>()->SetBackgroundColor(
        Color::Black());
    canvas = t.world.CreateObject("canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // A full-screen white image under the canvas (or under `parent`).
  Image* FullScreenImage(engine::SceneObject* parent = nullptr) {
    auto* o = t.world.CreateObject("image", &(parent ? parent : canvas)->GetTransform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* image = o->AddComponent<Image>();
    image->SetColor(Color::White());
    return image;
  }
  engine::RgbaImage Frame(engine::SdlBackend& backend) {
    t.Step();
    backend.Present(t.world);
    engine::RgbaImage image;
    backend.Renderer().ReadLastFrame(image.pixels, image.width, image.height);
    return image;
  }
  // Brightness at screen pixel (x, y up).
  static int Red(const engine::RgbaImage& image, int x, int y) {
    return image.At(x, image.height - 1 - y)[0];
  }

  testing_support::TestWorld t;
  engine::SceneObject* canvas = nullptr;
};

TEST_F(CanvasDrawerTest, RadialFillShowsOnlyTheSweptSide) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  Image* image = FullScreenImage();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Radial360);
  image->SetFillOrigin(static_cast<int>(Image::Origin360::Bottom));
  image->SetFillClockwise(true);
  image->SetFillAmount(0.5f);
  const engine::RgbaImage half = Frame(*backend);
  EXPECT_EQ(Red(half, 20, 50), 255);  // clockwise from the bottom: up the left side
  EXPECT_EQ(Red(half, 80, 50), 0);
  image->SetFillAmount(0.25f);
  const engine::RgbaImage quarter = Frame(*backend);
  EXPECT_EQ(Red(quarter, 20, 20), 255);
  EXPECT_EQ(Red(quarter, 20, 80), 0);
}

TEST_F(CanvasDrawerTest, HorizontalFillFromTheRight) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  Image* image = FullScreenImage();
  image->SetType(Image::Type::Filled);
  image->SetFillMethod(Image::FillMethod::Horizontal);
  image->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
  image->SetFillAmount(0.3f);
  const engine::RgbaImage frame = Frame(*backend);
  EXPECT_EQ(Red(frame, 90, 50), 255);
  EXPECT_EQ(Red(frame, 50, 50), 0);
}

TEST_F(CanvasDrawerTest, CanvasGroupAlphaMultipliesDownTheTree) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  auto* panel = t.world.CreateObject("panel", &canvas->GetTransform());
  auto* rt = panel->AddComponent<engine::RectTransform>();
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  panel->AddComponent<engine::CanvasGroup>()->SetAlpha(0.5f);
  FullScreenImage(panel);
  const engine::RgbaImage frame = Frame(*backend);
  EXPECT_NEAR(Red(frame, 50, 50), 128, 2);
}

TEST_F(CanvasDrawerTest, UntexturedImagesAndLabelsShareOneDrawCall) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  for (int i = 0; i < 5; ++i) {
    FullScreenImage()->SetColor(Color(0.1f * static_cast<float>(i), 0.2f, 0.3f, 0.5f));
    auto* o = t.world.CreateObject("label", &canvas->GetTransform());
    auto* label = o->AddComponent<engine::Label>();
    label->SetText("<color=#FF0000>x</color> " + std::to_string(i));
    label->SetFontSize(20.0f);
  }
  Frame(*backend);
  EXPECT_EQ(backend->LastFrameStats().drawCalls, 1);
}

TEST_F(CanvasDrawerTest, ScrollViewContentShowsOnlyInsideTheViewport) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  auto* view = t.world.CreateObject("scroll", &canvas->GetTransform());
  auto* rt = view->AddComponent<engine::RectTransform>();
  rt->SetAnchors({0, 0}, {0.5f, 1});  // the left half is the viewport
  rt->SetSizeDelta({0, 0});
  view->AddComponent<engine::ScrollView>();
  FullScreenImage(view)->GetRectTransform()->SetSizeDelta({100, 0});  // twice the viewport
  const Image* outside = FullScreenImage();  // a sibling of the scroll view: not clipped
  outside->GetRectTransform()->SetAnchors({0.5f, 0}, {1, 0.2f});
  const engine::RgbaImage frame = Frame(*backend);
  EXPECT_EQ(Red(frame, 25, 50), 255);
  EXPECT_EQ(Red(frame, 75, 50), 0);  // content past the viewport is cut
  EXPECT_EQ(Red(frame, 75, 10), 255);
}

TEST_F(CanvasDrawerTest, LabelDrawsInsideItsRect) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  auto* o = t.world.CreateObject("label", &canvas->GetTransform());
  auto* rt = o->AddComponent<engine::RectTransform>();
  rt->SetAnchors({0, 0.5f}, {1, 1});  // the top half
  rt->SetSizeDelta({0, 0});
  auto* label = o->AddComponent<engine::Label>();
  label->SetText("MMMM");
  label->SetFontSize(30.0f);
  label->SetAlignment(engine::TextAlignment::Center);
  const engine::RgbaImage frame = Frame(*backend);
  int top = 0, bottom = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) (y >= 50 ? top : bottom) += Red(frame, x, y) > 128 ? 1 : 0;
  }
  EXPECT_GT(top, 100);  // four capital Ms make plenty of ink
  EXPECT_EQ(bottom, 0);
}

}  // namespace

#endif  // DEEPVEIN_HAS_SDL
