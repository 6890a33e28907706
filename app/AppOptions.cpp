/*
 * Turns argv into a filled AppOptions, or into a message saying why it cannot. Parse hands default
 * options to ParseInto, which walks the arguments left to right, has small strict parsers check
 * and store the numbers, and returns at the first problem. Checks that involve two options come
 * after the loop, so the order of options does not matter to them. An empty message means success;
 * after a failure the options may still hold what was read before the problem, so the error has to
 * be looked at first.
 */
#include "app/AppOptions.hpp"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace app {

namespace {

// Whole numbers are plain decimal digits: no sign, no spaces, nothing after.
// from_chars reports a value past the type's range instead of wrapping it.
template <class T>
bool ParseWhole(std::string_view s, T low, T high, T& out) {
  // The first character must be a digit because from_chars would take a leading minus for a signed
  // T. Testing for empty first keeps front() valid.
  if (s.empty() || s.front() < '0' || s.front() > '9') return false;
  T v{};
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // An end short of the last character means trailing text: "12x" gives 12 but stops at the x, so
  // it is refused. The result is stored only after these tests, so a refused value leaves out as
  // it was.
  if (ec != std::errc{} || end != s.data() + s.size() || v < low || v > high) return false;
  out = v;
  return true;
}

// Seconds are digits with an optional fraction and exponent ("2", "0.5",
// "4e1"): no sign, spaces, hex, inf or nan, which strtod alone would take.
bool ParseSeconds(std::string_view s, double& out) {
  // The text is checked by hand and converted afterwards. Digits are counted on both sides of the
  // point together, so ".5" and "5." pass while "." alone fails.
  std::size_t i = 0, digits = 0;
  auto run = [&] {
    const std::size_t from = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
    return i - from;
  };
  digits += run();
  if (i < s.size() && s[i] == '.') {
    ++i;
    digits += run();
  }
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    // An exponent needs a digit of its own: strtod would read "4e" as 4 and leave the e behind.
    if (run() == 0) return false;
  }
  if (i != s.size()) return false;
  // strtod needs a terminating null, which a string_view does not promise, hence the copy.
  const std::string text(s);
  // strtod sets errno on a range error but does not clear it on success, so an older ERANGE would
  // otherwise refuse a good value.
  errno = 0;
  const double v = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE || !std::isfinite(v) || v > AppOptions::kMaxSeconds) return false;
  out = v;
  return true;
}

// "AxB" with one separator and two whole numbers within [low, high].
bool ParsePair(std::string_view s, std::string_view separators, int low, int high, int& a, int& b) {
  // The split is at the first separator, so a second one lands in the right half and ParseWhole
  // refuses it: "5x4x3" leaves "4x3". The left number is stored before the right one is checked,
  // so after a failure a may already have changed.
  const std::size_t at = s.find_first_of(separators);
  if (at == std::string_view::npos) return false;
  return ParseWhole(s.substr(0, at), low, high, a) && ParseWhole(s.substr(at + 1), low, high, b);
}

std::string Quoted(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The whole command line; the first problem ends it.
std::string ParseInto(int argc, const char* const* argv, AppOptions& o) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    std::string_view value;
    // An empty value is as good as none: "--trace ''" would trace nothing.
    auto needValue = [&]() {
      // Moving i along keeps the loop from reading the value as an option next. The value is taken
      // whatever it looks like, even if it starts with dashes.
      if (i + 1 >= argc || argv[i + 1][0] == '\0') return false;
      value = argv[++i];
      return true;
    };
    auto wants = [&](std::string_view what) {
      return std::string(a) + " wants " + std::string(what) + ", not " + Quoted(value);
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
    } else if (a == "--monkey") {
      o.monkey = true;
    } else if (a == "--frames") {
      if (!needValue()) return noValue;
      if (!ParseWhole(value, 0, AppOptions::kMaxFrames, o.frames)) {
        return wants("a whole number of frames up to 1000000000");
      }
    } else if (a == "--seconds" || a == "--pause-at" || a == "--resume-at") {
      if (!needValue()) return noValue;
      // These three share one syntax and one range, so only the target field differs. Zero is a
      // valid time; the default of -1 is what marks an option that was not given.
      double& at = a == "--seconds" ? o.seconds : a == "--pause-at" ? o.pauseAt : o.resumeAt;
      if (!ParseSeconds(value, at)) return wants("a number of seconds from 0 to 10000000");
    } else if (a == "--size") {
      if (!needValue()) return noValue;
      if (!ParsePair(value, "xX", AppOptions::kMinSide, AppOptions::kMaxSide, o.size.x, o.size.y)) {
        return wants("WIDTHxHEIGHT such as 540x960, each 16 to 16384");
      }
    } else if (a == "--msaa") {
      if (!needValue()) return noValue;
      if (!ParseWhole(value, 0, 8, o.msaa)) return wants("0 to 8");
    } else if (a == "--param") {
      if (!needValue()) return noValue;
      if (!ParseWhole(value, 0, AppOptions::kMaxParam, o.param)) {
        return wants("a record index (a whole number)");
      }
    } else if (a == "--seed") {
      if (!needValue()) return noValue;
      // The upper limit is the type's own maximum, so it is from_chars that refuses
      // 18446744073709551616.
      if (!ParseWhole(value, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max(), o.seed)) {
        return wants("a whole number from 0 to 18446744073709551615");
      }
      // Zero is both the default and a seed one may ask for, so the value alone cannot tell
      // whether a seed was given.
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
      // Locals take the whole pixels first, so the insets change only when both halves are valid.
      // A float holds every whole number up to 16384 exactly.
      int top = 0, bottom = 0;
      if (!ParsePair(value, ",", 0, AppOptions::kMaxSide, top, bottom)) {
        return wants("TOP,BOTTOM in pixels such as 90,60, each up to 16384");
      }
      o.safeArea.top = static_cast<float>(top);
      o.safeArea.bottom = static_cast<float>(bottom);
    } else if (a == "--scene") {
      if (!needValue()) return noValue;
      o.scene = value;
    } else if (CaptureOptions::Takes(a)) {
      // CaptureOptions knows its own option names and checks their values; each one it takes must
      // have a value. Its error text is passed on unchanged, and an empty one means the value was
      // accepted.
      if (!needValue()) return noValue;
      if (std::string error = o.capture.Set(a, value); !error.empty()) return error;
    } else if (a == "--help" || a == "-h") {
      // Returning here skips the remaining arguments and the checks below: "--help --bogus" gives
      // help, while "--bogus --help" is an error.
      o.help = true;
      return {};
    } else {
      return "unknown option " + std::string(a);
    }
  }
  // A negative time means not given. Resuming at 5 without a pause is refused, as is pausing at 3
  // and resuming at 3; pausing at 3 and resuming at 5 passes.
  if (o.resumeAt >= 0.0 && !(o.pauseAt >= 0.0 && o.resumeAt > o.pauseAt)) {
    return "--resume-at needs a --pause-at before it";
  }
  if (o.save && o.noSave) return "--save and --no-save contradict each other";
  // This looks at --headless alone, so adding --offscreen beside it does not lift the refusal.
  if (o.headless && !o.screenshot.empty()) {
    return "--screenshot needs drawing: use --offscreen instead of --headless";
  }
  // A replay throws the devices' input away, the monkey's with it.
  if (o.monkey && !o.capture.replay.empty()) return "--monkey and --replay contradict each other";
  return {};
}

}  // namespace

AppOptions::Parsed AppOptions::Parse(int argc, const char* const* argv) {
  Parsed parsed;
  parsed.error = ParseInto(argc, argv, parsed.options);
  return parsed;
}

std::string AppOptions::Usage() {
  // Defaults and limits are written out as plain text, here and in the messages above, so a change
  // to a constant or default in the header must be repeated by hand.
  return std::string(
             "usage: deepvein [options]\n"
             "  --scene NAME       start in this scene of the build list (default Mine_00001;\n"
             "                     an unknown name lists them)\n"
             "  --param N          game parameter record N of SO_DebugGameParam (default 0)\n"
             "  --seed N           seed the game's randomness (default: a new one each run)\n"
             "  --autoplay         let the built-in finger play\n"
             "  --monkey           press, drag, tap, type and switch away at random, as a soak\n"
             "                     (repeatable with --seed)\n"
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
