#include "app/AppOptions.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

bool ParseInt(const char* s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (end == s || *end != '\0' || v < 0 || v > 1'000'000'000) return false;
  out = static_cast<int>(v);
  return true;
}

bool ParseSeed(const char* s, std::uint64_t& out) {
  if (*s == '-') return false;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(s, &end, 10);
  if (end == s || *end != '\0') return false;
  out = v;
  return true;
}

bool ParseInsets(const char* s, engine::ScreenInsets& out) {
  int top = 0, bottom = 0;
  char comma = 0, extra = 0;
  if (std::sscanf(s, "%d%c%d%c", &top, &comma, &bottom, &extra) != 3 || comma != ',') return false;
  if (top < 0 || bottom < 0 || top > 16384 || bottom > 16384) return false;
  out.top = static_cast<float>(top);
  out.bottom = static_cast<float>(bottom);
  return true;
}

bool ParseSize(const char* s, engine::Vector2Int& out) {
  int w = 0, h = 0;
  char x = 0, extra = 0;
  if (std::sscanf(s, "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
  if (w < 16 || h < 16 || w > 16384 || h > 16384) return false;
  out = {w, h};
  return true;
}

// The whole command line; the first problem ends it.
std::string ParseInto(int argc, const char* const* argv, AppOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const char* value = nullptr;
    auto needValue = [&]() {
      value = i + 1 < argc ? argv[++i] : nullptr;
      return value != nullptr;
    };
    const std::string noValue = std::string(a) + " needs a value";
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--offscreen") {
      o.offscreen = true;
    } else if (a == "--fixed-step") {
      o.fixedStep = true;
    } else if (a == "--autoplay") {
      o.autoplay = true;
    } else if (a == "--open-upgrade") {
      o.openUpgrade = true;
    } else if (a == "--dev") {
      o.dev = true;
    } else if (a == "--fresh") {
      o.fresh = true;
    } else if (a == "--no-save") {
      o.noSave = true;
    } else if (a == "--save") {
      o.save = true;
    } else if (a == "--frames") {
      if (!needValue()) return noValue;
      if (!ParseInt(value, o.frames))
        return "--frames wants a whole number, not " + std::string(value);
    } else if (a == "--seconds") {
      if (!needValue()) return noValue;
      char* end = nullptr;
      o.seconds = std::strtod(value, &end);
      if (end == value || *end != '\0' || !(o.seconds >= 0.0) || !std::isfinite(o.seconds)) {
        return "--seconds wants a positive number, not " + std::string(value);
      }
    } else if (a == "--pause-at" || a == "--resume-at") {
      if (!needValue()) return noValue;
      double& at = a == "--pause-at" ? o.pauseAt : o.resumeAt;
      char* end = nullptr;
      at = std::strtod(value, &end);
      if (end == value || *end != '\0' || !(at >= 0.0) || !std::isfinite(at)) {
        return std::string(a) + " wants a number of seconds, not " + value;
      }
    } else if (a == "--size") {
      if (!needValue()) return noValue;
      if (!ParseSize(value, o.size)) {
        return "--size wants WIDTHxHEIGHT such as 540x960, not " + std::string(value);
      }
    } else if (a == "--msaa") {
      if (!needValue()) return noValue;
      if (!ParseInt(value, o.msaa) || o.msaa > 8)
        return "--msaa wants 0 to 8, not " + std::string(value);
    } else if (a == "--param") {
      if (!needValue()) return noValue;
      if (!ParseInt(value, o.param)) {
        return "--param wants a record index (a whole number), not " + std::string(value);
      }
    } else if (a == "--seed") {
      if (!needValue()) return noValue;
      if (!ParseSeed(value, o.seed))
        return "--seed wants a whole number, not " + std::string(value);
      o.hasSeed = true;
    } else if (a == "--screenshot") {
      if (!needValue()) return noValue;
      o.screenshot = value;
    } else if (a == "--trace") {
      if (!needValue()) return noValue;
      o.trace = value;
    } else if (a == "--frame-trace") {
      if (!needValue()) return noValue;
      o.frameTrace = value;
    } else if (a == "--assets") {
      if (!needValue()) return noValue;
      o.assets = value;
    } else if (a == "--safe-area") {
      if (!needValue()) return noValue;
      if (!ParseInsets(value, o.safeArea)) {
        return "--safe-area wants TOP,BOTTOM in pixels such as 90,60, not " + std::string(value);
      }
    } else if (a == "--scene") {
      if (!needValue()) return noValue;
      o.scene = value;
    } else if (CaptureOptions::Takes(a)) {
      if (!needValue()) return noValue;
      if (std::string error = o.capture.Set(a, value); !error.empty()) return error;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
      return {};
    } else {
      return "unknown option " + std::string(a);
    }
  }
  if (o.resumeAt >= 0.0 && !(o.pauseAt >= 0.0 && o.resumeAt > o.pauseAt)) {
    return "--resume-at needs a --pause-at before it";
  }
  if (o.save && o.noSave) return "--save and --no-save contradict each other";
  if (o.headless && !o.screenshot.empty()) {
    return "--screenshot needs drawing: use --offscreen instead of --headless";
  }
  return {};
}

}  // namespace

AppOptions::Parsed AppOptions::Parse(int argc, const char* const* argv) {
  Parsed parsed;
  parsed.error = ParseInto(argc, argv, parsed.options);
  return parsed;
}

std::string AppOptions::Usage() {
  return std::string(
             "usage: deepvein [options]\n"
             "  --scene NAME       start in this scene of the build list (default Mine_00001)\n"
             "  --param N          game parameter record N of SO_DebugGameParam (default 0)\n"
             "  --seed N           seed the game's randomness (default: a new one each run)\n"
             "  --autoplay         let the built-in finger play\n"
             "  --open-upgrade     start with the upgrade panel open\n"
             "  --dev              development run: the level debug keys R N C K act (always on\n"
             "                     in debug builds)\n"
             "  --fresh            start a new game, ignoring the saved one (it is written over)\n"
             "  --no-save          neither read nor write the saved game\n"
             "  --save             keep the saved game in a headless run too\n"
             "  --assets DIR       read the data assets from DIR instead of the built-in folder\n"
             "                     (in a window, edits to its tuning assets come into force live)\n"
             "  --safe-area T,B    keep T pixels at the top and B at the bottom clear, as a\n"
             "                     phone's notch and home bar do\n"
             "  --trace FILE       write every game event to FILE, one JSON object a line\n"
             "  --headless         run without a window or sound, 1/60 s steps as fast as "
             "possible\n"
             "  --offscreen        draw without showing a window (no display needed)\n"
             "  --size WxH         window size in points (default 540x960)\n"
             "  --frames N         stop after N frames\n"
             "  --seconds S        stop after S seconds (of game time when headless)\n"
             "  --fixed-step       advance 1/60 s per frame instead of the clock\n"
             "  --pause-at S       send the game to the background after S seconds (of game time)\n"
             "  --resume-at S      bring it back after S seconds (needs --pause-at, later)\n"
             "  --screenshot FILE  write the last frame as a PNG when the run ends\n"
             "  --msaa N           multisampling of the frame, 0 to 8 (default 4)\n"
             "  --frame-trace FILE write per-frame times and draw counts as CSV, then a "
             "summary\n") +
         CaptureOptions::Usage() + "  --help             show this\n";
}

}  // namespace app
