#pragma once
// A recording of a run's input: what the game reads each frame and the time
// step it ran with, after a header that says how to rebuild the same run.
// Written by the recorder, fed back by the replay; small enough to edit by hand.
//
// Format: JSON lines, UTF-8. The first line is the header, every other line
// one frame (or several identical frames in a row, with "repeat"):
//
//   {"deepvein_recording":1,"seed":5,"scene":"AdCapture_2","param":0,"size":[540,960]}
//   {"dt":0.033333335,"x":270,"y":480}
//   {"dt":0.033333335,"x":270,"y":480,"down":true,"held":true,"keysDown":["Q"],"keys":["Q"]}
//   {"dt":0.033333335,"x":270,"y":480,"held":true,"keysUp":["Q"],"repeat":12}
//
// Header: "deepvein_recording" (format version, 1), "seed" (the run's random
// seed), "scene" (build-list name), "param" (the parameter record), "size"
// (the drawing surface in pixels, which pointer positions refer to), and
// optionally "autoplay" and "openUpgrade" (false unless given).
//
// Frame: "dt" (seconds passed to the frame step, required), "x" and "y"
// (pointer position in surface pixels, origin bottom-left, y up; required),
// "down" / "held" / "up" (primary button pressed this frame / held / released
// this frame), "keysDown" / "keys" / "keysUp" (key names as KeyCode spells
// them: pressed this frame / held / released this frame), "scroll" (the scroll
// axis), "focus" (false while the application is paused, as on focus loss),
// "repeat" (how many frames this line stands for, 1 unless given). Anything
// left out is false, empty or zero. Unknown fields are an error, so a typo
// never passes silently.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/input/KeyCode.hpp"
#include "engine/math/Vector.hpp"

namespace engine {
class World;
}

namespace app {

struct RecordingHeader {
  static constexpr int kVersion = 1;
  std::uint64_t seed = 0;
  std::string scene;
  int param = 0;
  engine::Vector2Int size{0, 0};
  bool autoplay = false;
  bool openUpgrade = false;
};

struct RecordedFrame {
  float dt = 0.0f;
  engine::Vector2 pointer{0.0f, 0.0f};
  bool down = false;
  bool held = false;
  bool up = false;
  // Each in KeyCode order.
  std::vector<engine::KeyCode> keysDown;
  std::vector<engine::KeyCode> keysHeld;
  std::vector<engine::KeyCode> keysUp;
  float scroll = 0.0f;
  bool focus = true;

  bool operator==(const RecordedFrame&) const = default;

  // What `world` read in the frame it just stepped with `dt`.
  static RecordedFrame Of(float dt, engine::World& world);
};

class InputRecording {
 public:
  RecordingHeader header;
  // One entry per frame, repeats expanded.
  std::vector<RecordedFrame> frames;

  // The game time the whole recording covers.
  double Duration() const;

  // Reads a recording; false with `error` naming the line and what is wrong.
  static bool Read(std::istream& in, InputRecording& out, std::string& error);
  static bool ReadFile(const std::string& path, InputRecording& out, std::string& error);

  static std::string HeaderLine(const RecordingHeader& header);
  // One line for `repeat` identical frames.
  static std::string FrameLine(const RecordedFrame& frame, int repeat);
};

}  // namespace app
