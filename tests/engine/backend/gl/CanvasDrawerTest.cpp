// Needs the SDL backend; builds without it leave this file empty.
#if DEEPVEIN_HAS_SDL
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/backend/RgbaImage.hpp"
#include "engine/backend/TextureLibrary.hpp"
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

// At 100 pixels a side, anchor fractions read directly as pixels: 0.5 is pixel 50.
constexpr Vector2Int kSize{100, 100};

// Prepares a world with a black background and an empty canvas; each test adds its elements and
// opens its own backend. White images on black let the red channel alone tell whether a pixel is
// covered.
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
    // Anchors at opposite corners with no size delta stretch the image over its parent, so under a
    // smaller parent it covers only that parent.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    auto* image = o->AddComponent<Image>();
    image->SetColor(Color::White());
    return image;
  }
  // Advances the world, draws it and reads the pixels back, in that order, since the read returns
  // the last frame presented. The copy belongs to the caller, so a test can compare it with a
  // later frame.
  engine::RgbaImage Frame(engine::SdlBackend& backend) {
    t.Step();
    backend.Present(t.world);
    engine::RgbaImage image;
    backend.Renderer().ReadLastFrame(image.pixels, image.width, image.height);
    return image;
  }
  // Brightness at screen pixel (x, y up).
  static int Red(const engine::RgbaImage& image, int x, int y) {
    // Image rows count from the top while tests count y from the bottom: y = 0 is row 99 of 100.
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
  // A quarter turn from the bottom covers just the lower left, so (20, 20) stays lit and (20, 80),
  // lit before, goes dark. Reusing the image also shows that a changed amount reaches the next
  // frame.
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
  // Fills x from 70 to 100, so pixel 90 is inside and pixel 50 is not.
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
  // White at half alpha over black is 127.5; the tolerance absorbs rounding. The image's own
  // colour is opaque, so the dimming can only come from its parent.
  EXPECT_NEAR(Red(frame, 50, 50), 128, 2);
}

TEST_F(CanvasDrawerTest, UntexturedImagesAndLabelsShareOneDrawCall) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  for (int i = 0; i < 5; ++i) {
    // Colours differ between images and within each label. They are carried per vertex, so they
    // must not split the batch.
    FullScreenImage()->SetColor(Color(0.1f * static_cast<float>(i), 0.2f, 0.3f, 0.5f));
    auto* o = t.world.CreateObject("label", &canvas->GetTransform());
    auto* label = o->AddComponent<engine::Label>();
    label->SetText("<color=#FF0000>x</color> " + std::to_string(i));
    label->SetFontSize(20.0f);
  }
  Frame(*backend);
  // Images and labels alternate in the tree, so one draw for all ten is only possible if both
  // kinds use the same texture and state.
  EXPECT_EQ(backend->LastFrameStats().drawCalls, 1);
}

TEST_F(CanvasDrawerTest, ScrollViewContentShowsOnlyInsideTheViewport) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  auto* view = t.world.CreateObject("scroll", &canvas->GetTransform());
  auto* rt = view->AddComponent<engine::RectTransform>();
  rt->SetAnchors({0, 0}, {0.5f, 1});  // the left half is the viewport
  rt->SetSizeDelta({0, 0});
  view->AddComponent<engine::ScrollView>();
  // The content has to reach beyond x = 75, or the dark pixel checked there would prove nothing
  // about clipping.
  FullScreenImage(view)->GetRectTransform()->SetSizeDelta({100, 0});  // twice the viewport
  const Image* outside = FullScreenImage();  // a sibling of the scroll view: not clipped
  // A strip over x 50 to 100 and y 0 to 20. It comes after the scroll view and is lit at (75, 10),
  // which shows that the clipping ends with the scroll view's own content.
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
    // Counts pixels brighter than half, which ignores faint smoothed edges, separately for the
    // halves above and below y = 50.
    for (int x = 0; x < 100; ++x) (y >= 50 ? top : bottom) += Red(frame, x, y) > 128 ? 1 : 0;
  }
  EXPECT_GT(top, 100);  // four capital Ms make plenty of ink
  EXPECT_EQ(bottom, 0);
}

// Small images (with and without mipmaps, drawn larger and smaller than their
// size) between labels: one draw call from the shared atlas, and the frame as
// each image drawn from its own texture gives it.
TEST_F(CanvasDrawerTest, AlternatingImagesAndTextShareOneDrawAndLookTheSame) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kSize);
  auto& library = t.world.Service<engine::TextureLibrary>();
  struct Row {
    int side;
    bool mipmaps;
    float drawn;  // on-screen size
  };
  // Covers enlarging without mipmaps (16 to 30), shrinking with them (40 to 12, 64 to 45) and
  // shrinking without (24 to 9).
  const Row rows[] = {{16, false, 30}, {40, true, 12}, {24, false, 9}, {64, true, 45}};
  for (int i = 0; i < 4; ++i) {
    const Row& row = rows[i];
    auto texture = engine::Texture::Create(row.side, row.side);
    for (int y = 0; y < row.side; ++y) {
      for (int x = 0; x < row.side; ++x) {
        // Red rises along x, green along y, and blue alternates from texel to texel, so sampling
        // even one texel off, or from a neighbour in the atlas, changes the result visibly. The
        // offset i * 50 makes the images differ from each other.
        texture->SetPixel(x, y,
                          Color((x * 7 + i * 50) % 256 / 255.0f, (y * 11) % 256 / 255.0f,
                                (x + y) % 2 ? 1.0f : 0.2f, 1.0f));
      }
    }
    texture->SetWrapMode(engine::TextureWrapMode::Clamp);
    texture->SetMipMaps(row.mipmaps);
    auto* o = t.world.CreateObject("icon", &canvas->GetTransform());
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({row.drawn, row.drawn});
    // Puts the centres at x = 50 - 35 + 23 * i: 15, 38, 61 and 84.
    rt->SetAnchoredPosition({-35.0f + 23.0f * static_cast<float>(i), 10.0f});
    // Each image needs its own name, because adding a second texture under the same name would
    // replace the first.
    o->AddComponent<Image>()->SetSprite(library.Sprite("icon" + std::to_string(i), texture));
    auto* text = t.world.CreateObject("label", &canvas->GetTransform());
    text->AddComponent<engine::Label>()->SetText(std::to_string(i * 7));
  }
  Frame(*backend);  // packs the images; later frames reuse them
  const engine::RgbaImage shared = Frame(*backend);
  EXPECT_EQ(backend->LastFrameStats().drawCalls, 1);
  // From here each image is drawn from its own texture, which gives the reference frame for the
  // comparison.
  backend->Renderer().SetUiAtlas(false);
  const engine::RgbaImage alone = Frame(*backend);
  // Four images with different textures and text in between can't be merged, so the count has to
  // rise above four.
  EXPECT_GT(backend->LastFrameStats().drawCalls, 4);
  // Has to stop the test on a mismatch, since the loop indexes both frames by the size of the
  // first.
  ASSERT_EQ(shared.pixels.size(), alone.pixels.size());
  int worst = 0;
  for (std::size_t i = 0; i < shared.pixels.size(); ++i) {
    // Keeps the largest difference rather than an average, so a single wrong pixel is enough to
    // fail.
    worst = std::max(worst, std::abs(shared.pixels[i] - alone.pixels[i]));
  }
  EXPECT_LE(worst, 2);  // texel for texel, up to the rounding of uvs and of mipmap averages
}

}  // namespace

#endif  // DEEPVEIN_HAS_SDL
