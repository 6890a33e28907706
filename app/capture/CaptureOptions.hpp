#pragma once
// The capture tools' part of the command line: --record, --replay, --capture,
// --capture-fps and --video, each with a value.
#include <string>
#include <string_view>

namespace app {

struct CaptureOptions {
  std::string record;      // write the run's input here
  std::string replay;      // play this recording instead of the devices and the clock
  std::string captureDir;  // numbered PNGs
  std::string video;       // an H.264 .mp4 through ffmpeg
  int fps = 30;

  bool Any() const {
    return !record.empty() || !replay.empty() || !captureDir.empty() || !video.empty();
  }
  bool Capturing() const { return !captureDir.empty() || !video.empty(); }

  // One of ours (all take a value).
  static bool Takes(std::string_view arg);
  // Why it cannot use the value, or empty.
  std::string Set(std::string_view arg, std::string_view value);

  // The lines of the usage text.
  static const char* Usage();
};

}  // namespace app
