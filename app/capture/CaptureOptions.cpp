/*
 * Matches the capture flags by name and stores their values: text as given, the frame rate parsed
 * and checked. The list in Takes and the branches in Set must agree, since a flag known to Takes
 * alone ends in Set's last error.
 */
#include "app/capture/CaptureOptions.hpp"

#include <charconv>

namespace app {

bool CaptureOptions::Takes(std::string_view a) {
  return a == "--record" || a == "--replay" || a == "--capture" || a == "--capture-fps" ||
         a == "--video";
}

std::string CaptureOptions::Set(std::string_view a, std::string_view value) {
  if (a == "--record") {
    record = value;
  } else if (a == "--replay") {
    replay = value;
  } else if (a == "--capture") {
    captureDir = value;
  } else if (a == "--video") {
    video = value;
  } else if (a == "--capture-fps") {
    // Plain digits only: from_chars takes no sign or space and reports overflow.
    int v = 0;
    const char* end = value.data() + value.size();
    const auto [stop, ec] = std::from_chars(value.data(), end, v);
    // The stop check refuses trailing text: "30x" parses as 30 but stops at the x. fps is assigned
    // after every check, so a refused value leaves the old rate in place.
    if (value.empty() || value.front() == '-' || ec != std::errc{} || stop != end || v < 1 ||
        v > 240) {
      return "--capture-fps wants 1 to 240 frames a second, not \"" + std::string(value) + "\"";
    }
    fps = v;
  } else {
    return std::string(a) + " is not a capture option";
  }
  return {};
}

const char* CaptureOptions::Usage() {
  return "  --record FILE      write the run's input and time steps to FILE (JSON lines)\n"
         "  --replay FILE      play a recording: its scene, seed, input and steps; ends with it\n"
         "  --capture DIR      write each frame as DIR/frame_NNNNNN.png (offscreen)\n"
         "  --capture-fps N    frames a second of game time for --capture and --video (30)\n"
         "  --video FILE.mp4   write the frames as an H.264 video through ffmpeg (offscreen)\n";
}

}  // namespace app
