// Which frame each output instant gets: the one in force then, whatever the
// run's own steps; and the video's missing encoder is a message.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/capture/FrameCapture.hpp"
#include "tests/support/TempPath.hpp"

using app::FrameCapture;

namespace {

struct ScheduleCase {
  const char* name;
  std::vector<float> steps;  // the run's frame steps
  int fps;
  std::vector<int> written;  // the frame shown at each output instant
};

class FrameCaptureScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(FrameCaptureScheduleTest, WritesTheFrameInForceAtEachInstant) {
  const ScheduleCase& c = GetParam();
  const std::filesystem::path dir =
      testing_support::TempPath("frame_capture_" + std::string(c.name), "");
  std::filesystem::remove_all(dir);
  FrameCapture capture;
  FrameCapture::Options o;
  o.pngDir = dir.string();
  o.fps = c.fps;
  o.progress = false;
  std::string error;
  ASSERT_TRUE(capture.Open(o, error)) << error;
  double time = 0.0;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    time += c.steps[i];
    // A 2 x 2 frame whose first red value is its number.
    ASSERT_TRUE(capture.OnFrame(time, [i](engine::RgbaImage& out) {
      out.width = out.height = 2;
      out.pixels.assign(16, 255);
      out.pixels[0] = static_cast<std::uint8_t>(i);
      return true;
    }));
  }
  ASSERT_TRUE(capture.Close()) << capture.Error();
  std::vector<int> shown;
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06d.png", n);
    engine::RgbaImage image;
    if (!image.LoadPng((dir / name).string())) break;
    shown.push_back(image.pixels[0]);
  }
  EXPECT_EQ(shown, c.written);
  EXPECT_EQ(capture.Written(), static_cast<int>(c.written.size()));
  std::filesystem::remove_all(dir);
}

constexpr float k30 = 1.0f / 30.0f;
constexpr float k60 = 1.0f / 60.0f;

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameCaptureScheduleTest,
    ::testing::Values(
        // Stepped at the capture rate: every frame once.
        ScheduleCase{"AtTheRate", {k30, k30, k30, k30, k30}, 30, {0, 1, 2, 3, 4}},
        // Twice the rate: every other frame.
        ScheduleCase{"TwiceTheRate", {0.0f, k60, k60, k60, k60, k60}, 30, {0, 2, 4}},
        // A replay's uneven clock: a long frame is held over the instants it covers.
        ScheduleCase{"Uneven", {0.0f, 0.1f, 0.01f, 0.01f}, 30, {0, 0, 0, 1}},
        // Slower than the rate: each frame repeated.
        ScheduleCase{"HalfTheRate", {0.0f, k30 * 2, k30 * 2}, 30, {0, 0, 1, 1, 2}}),
    [](const ::testing::TestParamInfo<ScheduleCase>& info) {
      return std::string(info.param.name);
    });

TEST(FrameCaptureTest, AVideoWithoutFfmpegIsRefusedWithAMessage) {
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", "/nonexistent", 1);
  FrameCapture capture;
  FrameCapture::Options o;
  o.videoPath = testing_support::TempPath("never", ".mp4");
  std::string error;
  const bool opened = capture.Open(o, error);
  setenv("PATH", path.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_NE(error.find("--video needs ffmpeg"), std::string::npos) << error;
}

}  // namespace
