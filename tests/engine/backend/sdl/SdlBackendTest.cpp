// Needs the SDL backend; builds without it leave this file empty.
#if DEEPVEIN_HAS_SDL
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/DemoScene.hpp"
#include "engine/backend/RgbaImage.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "tests/engine/backend/sdl/OffscreenBackend.hpp"
#include "tests/support/TempPath.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using engine::Color;
using engine::RgbaImage;
using engine::Vector2Int;
using testing_support::TestWorld;

// The golden frame: small enough to keep in the repository, big enough to show
// every path. Regenerate with DEEPVEIN_UPDATE_GOLDEN=1 after a deliberate change.
constexpr Vector2Int kGoldenSize{270, 480};
constexpr int kGoldenFrames = 45;  // mid-burst: particles in the air
// A pixel counts as off when its worst channel differs by more than this, so a difference of 8
// passes and 9 counts.
constexpr int kChannelTolerance = 8;
// The golden frame has 270 * 480 = 129600 pixels, so 129 off pixels still pass and 130 fail.
constexpr double kMaxOffPixels = 0.001;  // share of pixels allowed past the tolerance

std::string GoldenPath() { return std::string(DEEPVEIN_TEST_DATA) + "/demo_scene_270x480.png"; }

// Only the exact value "1" turns regeneration on; an unset variable or another value, such as "0"
// or "true", leaves the test comparing.
bool UpdateGolden() {
  const char* v = std::getenv("DEEPVEIN_UPDATE_GOLDEN");
  return v != nullptr && std::string(v) == "1";
}

TEST(SdlBackendTest, DemoSceneMatchesTheGoldenImage) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, kGoldenSize);
  TestWorld t(20240601);
  // The world takes the surface's size before the scene is loaded, so the scene is built for the
  // same 270x480 that is read back later.
  t.world.SetScreenSize(backend->SurfaceSize());
  t.world.GetScenes().AddScene("Demo", &app::BuildDemoScene);
  t.world.GetScenes().LoadSceneNow("Demo");
  // Each step is presented, as in a running game, but only the frame of the last Present is read
  // back and compared.
  for (int i = 0; i < kGoldenFrames; ++i) {
    t.Step();
    backend->Present(t.world);
  }
  RgbaImage frame;
  ASSERT_TRUE(backend->Renderer().ReadLastFrame(frame.pixels, frame.width, frame.height));
  ASSERT_EQ(frame.width, kGoldenSize.x);
  ASSERT_EQ(frame.height, kGoldenSize.y);

  // Regenerating ends in a skip, before the comparison: a run that has just written the golden
  // image proves nothing about it and so is not reported as a pass.
  if (UpdateGolden()) {
    ASSERT_TRUE(frame.SavePng(GoldenPath()));
    GTEST_SKIP() << "golden image written to " << GoldenPath();
  }
  RgbaImage golden;
  ASSERT_TRUE(golden.LoadPng(GoldenPath()))
      << "no golden image at " << GoldenPath() << "; make one with DEEPVEIN_UPDATE_GOLDEN=1";
  // The loop below indexes both images with the frame's coordinates, so a golden image of another
  // size has to stop the test here.
  ASSERT_EQ(golden.width, frame.width);
  ASSERT_EQ(golden.height, frame.height);

  int worst = 0;
  int off = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      int d = 0;
      // The pixel's difference is the largest over red, green and blue; alpha is not compared. The
      // bytes are promoted to int before the subtraction, so it can go negative and abs works. For
      // example, (10, 20, 30) against (12, 29, 30) gives 9, which counts as off.
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(frame.At(x, y)[c] - golden.At(x, y)[c]));
      worst = std::max(worst, d);
      if (d > kChannelTolerance) ++off;
    }
  }
  const double share = static_cast<double>(off) / (frame.width * frame.height);
  if (share > kMaxOffPixels) {
    // The failing frame is saved next to the golden image, whose name it extends, so the two can
    // be compared by eye and the golden one is not overwritten.
    const std::string actual = GoldenPath() + ".actual.png";
    frame.SavePng(actual);
    FAIL() << off << " pixels differ by more than " << kChannelTolerance << " (worst " << worst
           << "); this frame is in " << actual;
  }
}

// A frame whose top half is white UI and bottom half the red background.
void BuildHalfAndHalf(engine::World& world) {
  auto* eye = world.CreateObject("camera");
  eye->AddComponent<engine::Camera>()->SetBackgroundColor(Color::Red());
  auto* canvas = world.CreateObject("canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* top = world.CreateObject("top", &canvas->GetTransform());
  auto* rt = top->AddComponent<engine::RectTransform>();
  // The anchors span the full width and the upper half of the height, with y running up. With no
  // size delta the rectangle is exactly that span, 64x48 at the top of a 64x96 surface, and it
  // follows the surface when that is resized.
  rt->SetAnchors({0.0f, 0.5f}, {1.0f, 1.0f});
  rt->SetSizeDelta({0.0f, 0.0f});
  top->AddComponent<engine::Image>()->SetColor(Color::White());
}

TEST(SdlBackendTest, ScreenshotIsThePresentedFrameTopRowFirst) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, Vector2Int(64, 96));
  EXPECT_EQ(backend->SurfaceSize(), Vector2Int(64, 96));
  TestWorld t;
  t.world.SetScreenSize(backend->SurfaceSize());
  BuildHalfAndHalf(t.world);
  t.Step();
  backend->Present(t.world);
  // The white image is the one draw; filling the background with the camera's colour is not
  // counted.
  EXPECT_EQ(backend->LastFrameStats().drawCalls, 1);

  const std::string path = testing_support::TempPath("deepvein_screenshot_test", ".png");
  ASSERT_TRUE(backend->SaveScreenshot(path));
  RgbaImage shot;
  ASSERT_TRUE(shot.LoadPng(path));
  // Removed as soon as it is loaded, so that a failing pixel check below leaves no file behind.
  std::remove(path.c_str());
  ASSERT_EQ(shot.width, 64);
  ASSERT_EQ(shot.height, 96);
  const std::uint8_t* topLeft = shot.At(0, 0);
  const std::uint8_t* bottomRight = shot.At(63, 95);
  EXPECT_EQ(topLeft[0], 255);
  // Green is what tells the halves apart: red is 255 in both white and the background, while green
  // is 255 above and 0 below. An image saved bottom row first would fail here.
  EXPECT_EQ(topLeft[1], 255);
  EXPECT_EQ(bottomRight[0], 255);
  EXPECT_EQ(bottomRight[1], 0);
  EXPECT_EQ(bottomRight[3], 255);
}

TEST(SdlBackendTest, ResizingTheWindowResizesTheSurfaceAndTheUi) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, Vector2Int(64, 96));
  TestWorld t;
  BuildHalfAndHalf(t.world);
  backend->RequestWindowSize({120, 80});
  // The surface's size is checked only after this poll, the point at which the frame loop would
  // learn of a resize.
  ASSERT_TRUE(backend->PollEvents(t.world.GetInput()));
  EXPECT_EQ(backend->SurfaceSize(), Vector2Int(120, 80));
  // What the frame loop does each frame: the world takes the surface's size.
  t.world.SetScreenSize(backend->SurfaceSize());
  t.Step();
  backend->Present(t.world);
  RgbaImage frame;
  ASSERT_TRUE(backend->Renderer().ReadLastFrame(frame.pixels, frame.width, frame.height));
  ASSERT_EQ(frame.width, 120);
  ASSERT_EQ(frame.height, 80);
  // The UI laid out again: white down to the new middle row, red below.
  EXPECT_EQ(frame.At(119, 38)[1], 255);
  // The new middle is row 40, and the two samples lie two rows to either side of it. With the old
  // height of 96 the middle would be row 48, so row 42 would still be white; column 119 exists
  // only in the widened surface.
  EXPECT_EQ(frame.At(119, 42)[1], 0);
}

TEST(SdlBackendTest, ScreenshotBeforeAnyFrameFails) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, Vector2Int(32, 32));
  // Nothing has been presented yet, so there is no frame to save and the call reports failure.
  EXPECT_FALSE(backend->SaveScreenshot(testing_support::TempPath("deepvein_never", ".png")));
}

TEST(SdlBackendTest, AudioFallsBackToSilenceWithoutADevice) {
  DEEPVEIN_OPEN_OFFSCREEN_OR_SKIP(backend, Vector2Int(32, 32));
  TestWorld t;  // captures the log line
  // The expected line is logged at Info, so the threshold is set to that level for this test and
  // put back afterwards.
  const engine::LogLevel level = engine::Log::MinLevel();
  engine::Log::SetMinLevel(engine::LogLevel::Info);
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // Copied, because the pointer from getenv may no longer be valid once setenv changes the
  // variable.
  const std::string saved = previous != nullptr ? previous : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  // The callback fills two floats per frame, one for each stereo channel: 512 frames take 1024
  // floats.
  const int rate =
      backend->StartAudio([](float* out, int frames) { std::fill(out, out + 2 * frames, 0.0f); });
  // A variable that was not set is removed again instead of being set to an empty string, so later
  // tests in this process find the environment as it was.
  if (previous != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
  engine::Log::SetMinLevel(level);
  // A usable sample rate comes back even though no device could be opened, so callers need no
  // separate path for silence.
  EXPECT_EQ(rate, 48000);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Info, "continuing silently"), 1);
}

}  // namespace

#endif  // DEEPVEIN_HAS_SDL
