#include <gtest/gtest.h>

#include "engine/backend/PointerMapping.hpp"

#if DEEPVEIN_HAS_SDL
#include "engine/backend/sdl/SdlKeys.hpp"
#endif

namespace {

using engine::TouchToSurface;
using engine::Vector2;
using engine::Vector2Int;
using engine::WindowToSurface;

struct MappingCase {
  const char* name;
  Vector2 window;
  Vector2Int windowSize;
  Vector2Int surfaceSize;
  Vector2 expected;
};

class WindowToSurfaceTest : public ::testing::TestWithParam<MappingCase> {};

TEST_P(WindowToSurfaceTest, FlipsYAndScalesToTheDrawable) {
  const MappingCase& c = GetParam();
  const Vector2 p = WindowToSurface(c.window, c.windowSize, c.surfaceSize);
  EXPECT_FLOAT_EQ(p.x, c.expected.x);
  EXPECT_FLOAT_EQ(p.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowToSurfaceTest,
    ::testing::Values(
        // Equal sizes: the top row of the window is the top row of the surface.
        MappingCase{"TopLeft", {0, 0}, {540, 960}, {540, 960}, {0, 959}},
        MappingCase{"BottomLeft", {0, 959}, {540, 960}, {540, 960}, {0, 0}},
        MappingCase{"BottomRight", {539, 959}, {540, 960}, {540, 960}, {539, 0}},
        MappingCase{"Middle", {270, 480}, {540, 960}, {540, 960}, {270, 479}},
        // High DPI: a point covers 2x2 pixels and lands on their centre.
        MappingCase{"HighDpiTopLeft", {0, 0}, {540, 960}, {1080, 1920}, {0.5f, 1918.5f}},
        MappingCase{"HighDpiBottomRight", {539, 959}, {540, 960}, {1080, 1920}, {1078.5f, 0.5f}},
        // A window that is stretched differently on each axis.
        MappingCase{"Anisotropic", {100, 100}, {200, 400}, {400, 400}, {200.5f, 299}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointerMappingTest, TouchFractionsMatchTheWindowPoint) {
  const Vector2Int window{540, 960}, surface{1080, 1920};
  const Vector2 fromTouch = TouchToSurface({0.25f, 0.75f}, window, surface);
  const Vector2 fromMouse = WindowToSurface({135.0f, 720.0f}, window, surface);
  EXPECT_FLOAT_EQ(fromTouch.x, fromMouse.x);
  EXPECT_FLOAT_EQ(fromTouch.y, fromMouse.y);
  // Further down the window is further down the screen: y falls.
  EXPECT_GT(TouchToSurface({0.5f, 0.1f}, window, surface).y,
            TouchToSurface({0.5f, 0.9f}, window, surface).y);
}

TEST(PointerMappingTest, AnEmptyWindowLeavesThePointAlone) {
  const Vector2 p = WindowToSurface({12, 34}, {0, 0}, {100, 100});
  EXPECT_FLOAT_EQ(p.x, 12.0f);
  EXPECT_FLOAT_EQ(p.y, 34.0f);
}

#if DEEPVEIN_HAS_SDL
TEST(SdlKeysTest, LettersDigitsAndControlKeysMap) {
  using engine::KeyCode;
  // SDL names printable keys by their lower-case character.
  EXPECT_EQ(engine::SdlKeyToKeyCode('a'), KeyCode::A);
  EXPECT_EQ(engine::SdlKeyToKeyCode('z'), KeyCode::Z);
  EXPECT_EQ(engine::SdlKeyToKeyCode('0'), KeyCode::Alpha0);
  EXPECT_EQ(engine::SdlKeyToKeyCode('9'), KeyCode::Alpha9);
  EXPECT_EQ(engine::SdlKeyToKeyCode(' '), KeyCode::Space);
  EXPECT_EQ(engine::SdlKeyToKeyCode('\r'), KeyCode::Return);
  EXPECT_EQ(engine::SdlKeyToKeyCode(27), KeyCode::Escape);
  EXPECT_EQ(engine::SdlKeyToKeyCode('\b'), KeyCode::Backspace);
  // A phone's Back key: SDLK_AC_BACK, the keycode of scancode 270.
  EXPECT_EQ(engine::SdlKeyToKeyCode((1 << 30) | 270), KeyCode::Back);
  EXPECT_EQ(engine::SdlKeyToKeyCode('A'), KeyCode::None);  // never sent: SDL keys are lower case
  EXPECT_EQ(engine::SdlKeyToKeyCode('~'), KeyCode::None);
}
#endif

}  // namespace
