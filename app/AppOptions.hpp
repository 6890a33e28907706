#pragma once
// The command line, read without running anything: every option the game
// takes, its default, and the usage text. Parse is pure (no logging, no
// exiting), so a table of command lines can be checked in a test; main logs
// the error and chooses the exit status.
#include <cstdint>
#include <string>

#include "app/capture/CaptureOptions.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Vector.hpp"
#include "game/scenes/GameScenes.hpp"

namespace app {

struct AppOptions {
  // The largest values the numbers take: past them a run is a typing error
  // (and frames and steps must stay within an int).
  static constexpr int kMaxFrames = 1'000'000'000;
  static constexpr double kMaxSeconds = 10'000'000.0;  // about 115 days
  static constexpr int kMaxParam = 1'000'000'000;
  static constexpr int kMinSide = 16;
  static constexpr int kMaxSide = 16384;

  bool headless = false;
  bool offscreen = false;
  bool fixedStep = false;
  bool autoplay = false;
  bool openUpgrade = false;
  bool dev = false;
  bool fresh = false;
  bool noSave = false;
  bool save = false;
  bool help = false;
  bool monkey = false;
  int frames = -1;
  double seconds = -1.0;
  double pauseAt = -1.0;
  double resumeAt = -1.0;
  engine::Vector2Int size{540, 960};
  int msaa = 4;
  int param = 0;
  bool hasSeed = false;
  std::uint64_t seed = 0;
  std::string screenshot;
  std::string trace;
  std::string frameTrace;
  std::string scene = game::GameScenes::kFirstScene;
  CaptureOptions capture;
  std::string assets;
  engine::ScreenInsets safeArea;

  // The options, or why the command line cannot be used (error non-empty).
  // --help gives options with help set and no error.
  struct Parsed;
  static Parsed Parse(int argc, const char* const* argv);

  static std::string Usage();
};

struct AppOptions::Parsed {
  AppOptions options;
  std::string error;
};

}  // namespace app
