/*
 * Turns recordings into JSON lines and back: a header, then frames. RecordedFrame::Of samples a
 * world's input, HeaderLine and FrameLine build the text by hand, and Read parses it strictly.
 * Writer and reader share their defaults: a field at its default is left out and filled in again
 * on reading, so a change on one side needs the same change on the other. The reading helpers
 * throw LineError, which Read catches and turns into a message with the line number.
 */
#include "app/capture/InputRecording.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/World.hpp"
#include "engine/input/KeyCodeNames.hpp"

namespace app {
namespace {

using nlohmann::json;

// The shortest text that reads back as the same float, so a replay steps with
// exactly the recorded values.
void AppendNumber(std::string& out, float v) {
  char buffer[32];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
  const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
  // to_chars writes no terminating zero, so the text is taken up to the returned end.
  out.append(buffer, r.ptr);
#else
  // The browser's C++ library has no float to_chars: the fewest significant
  // digits that read back as the same float.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(v));
    if (std::strtof(buffer, nullptr) == v) break;
  }
  out += buffer;
#endif
}

// Starts with a comma, so it must follow a field already written. An empty list writes nothing,
// and Keys reads a missing list as empty.
void AppendKeys(std::string& out, const char* name, const std::vector<engine::KeyCode>& keys) {
  if (keys.empty()) return;
  out += ",\"";
  out += name;
  out += "\":[";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    out += engine::KeyCodeName(keys[i]);
    out += '"';
  }
  out += ']';
}

// whenDefault must equal the fallback that ReadHeader or ReadFrame passes to Flag: true for
// "focus", false for the rest. If they differ, a value left out here reads back as its opposite.
void AppendFlag(std::string& out, const char* name, bool value, bool whenDefault) {
  if (value == whenDefault) return;
  out += ",\"";
  out += name;
  out += value ? "\":true" : "\":false";
}

// Reading: every complaint names the line.
struct LineError {
  // Has no line number, since the helpers do not know it; Read puts it in front.
  std::string what;
};

const json& Field(const json& o, const char* key) {
  const auto it = o.find(key);
  if (it == o.end()) throw LineError{std::string("missing \"") + key + "\""};
  return *it;
}

float Number(const json& v, const char* key) {
  if (!v.is_number()) throw LineError{std::string("\"") + key + "\" must be a number"};
  const double d = v.get<double>();
  if (!std::isfinite(d)) throw LineError{std::string("\"") + key + "\" must be finite"};
  return static_cast<float>(d);
}

bool Flag(const json& o, const char* key, bool fallback) {
  const auto it = o.find(key);
  if (it == o.end()) return fallback;
  if (!it->is_boolean()) throw LineError{std::string("\"") + key + "\" must be true or false"};
  return it->get<bool>();
}

std::vector<engine::KeyCode> Keys(const json& o, const char* key) {
  std::vector<engine::KeyCode> out;
  const auto it = o.find(key);
  if (it == o.end()) return out;
  if (!it->is_array()) throw LineError{std::string("\"") + key + "\" must be a list of key names"};
  // The set drops duplicates and sorts by key code, the order in which RecordedFrame::Of lists
  // keys, so a hand-edited list comes out like a recorded one.
  std::set<engine::KeyCode> sorted;
  for (const json& name : *it) {
    if (!name.is_string()) throw LineError{std::string("\"") + key + "\" must hold key names"};
    const auto code = engine::KeyCodeFromName(name.get<std::string>());
    if (!code || *code == engine::KeyCode::None) {
      throw LineError{"unknown key \"" + name.get<std::string>() + "\" in \"" + key + "\""};
    }
    sorted.insert(*code);
  }
  out.assign(sorted.begin(), sorted.end());
  return out;
}

// Without this a misspelt optional field would pass unnoticed and take its default: "hold" for
// "held" would replay as a pointer that is not held. A new field has to be added to the caller's
// list as well.
void OnlyKnown(const json& o, std::initializer_list<const char*> known) {
  for (const auto& [key, value] : o.items()) {
    bool found = false;
    for (const char* k : known) found = found || key == k;
    if (!found) throw LineError{"unknown field \"" + key + "\""};
  }
}

RecordingHeader ReadHeader(const json& o) {
  OnlyKnown(o, {"deepvein_recording", "seed", "scene", "param", "size", "autoplay", "openUpgrade"});
  const json& version = Field(o, "deepvein_recording");
  if (!version.is_number_integer() || version.get<int>() != RecordingHeader::kVersion) {
    throw LineError{"not a version 1 recording (\"deepvein_recording\" must be 1)"};
  }
  RecordingHeader h;
  const json& seed = Field(o, "seed");
  // The unsigned test comes first to admit seeds in the upper half of the 64-bit range, which
  // would turn negative as long long.
  if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<long long>() >= 0)) {
    throw LineError{"\"seed\" must be a whole number of 0 or more"};
  }
  h.seed = seed.get<std::uint64_t>();
  const json& scene = Field(o, "scene");
  if (!scene.is_string() || scene.get<std::string>().empty()) {
    throw LineError{"\"scene\" must be a scene name"};
  }
  h.scene = scene.get<std::string>();
  const json& param = Field(o, "param");
  if (!param.is_number_integer() || param.get<long long>() < 0) {
    throw LineError{"\"param\" must be a record index"};
  }
  h.param = param.get<int>();
  const json& size = Field(o, "size");
  // The order counts: the array and its length are checked before the elements are indexed, and
  // their types before they are read as int.
  if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
      !size[1].is_number_integer() || size[0].get<int>() < 16 || size[1].get<int>() < 16 ||
      size[0].get<int>() > 16384 || size[1].get<int>() > 16384) {
    throw LineError{"\"size\" must be [width, height] in pixels, 16 to 16384"};
  }
  h.size = {size[0].get<int>(), size[1].get<int>()};
  h.autoplay = Flag(o, "autoplay", false);
  h.openUpgrade = Flag(o, "openUpgrade", false);
  return h;
}

RecordedFrame ReadFrame(const json& o, int& repeat) {
  OnlyKnown(o, {"dt", "x", "y", "down", "held", "up", "keysDown", "keys", "keysUp", "scroll",
                "focus", "repeat"});
  RecordedFrame f;
  f.dt = Number(Field(o, "dt"), "dt");
  // Zero has to be allowed, because the first frame of a run on the real clock is recorded with a
  // step of 0.
  if (f.dt < 0.0f || f.dt > 10.0f) throw LineError{"\"dt\" must be 0 to 10 seconds"};
  f.pointer = {Number(Field(o, "x"), "x"), Number(Field(o, "y"), "y")};
  f.down = Flag(o, "down", false);
  f.held = Flag(o, "held", false);
  f.up = Flag(o, "up", false);
  f.keysDown = Keys(o, "keysDown");
  f.keysHeld = Keys(o, "keys");
  f.keysUp = Keys(o, "keysUp");
  // A missing "scroll" keeps the frame's own default, in step with FrameLine, which leaves out a
  // scroll of 0.
  if (const auto it = o.find("scroll"); it != o.end()) f.scroll = Number(*it, "scroll");
  f.focus = Flag(o, "focus", true);
  repeat = 1;
  if (const auto it = o.find("repeat"); it != o.end()) {
    // The upper bound limits how many frames a single line can expand to in memory.
    if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 1'000'000) {
      throw LineError{"\"repeat\" must be a whole number from 1 to 1000000"};
    }
    repeat = it->get<int>();
  }
  return f;
}

}  // namespace

// Called after the step, while the input still holds what the world read in it. The device lists
// and the pause state come from different places: focus is the world's own pause flag turned
// round, not part of the input.
RecordedFrame RecordedFrame::Of(float dt, engine::World& world) {
  const engine::InputState& in = world.GetInput();
  RecordedFrame f;
  f.dt = dt;
  f.pointer = in.PointerPosition();
  f.down = in.PointerDown();
  f.held = in.PointerHeld();
  f.up = in.PointerUp();
  for (int i = 1; i < static_cast<int>(engine::KeyCode::Count); ++i) {
    const auto key = static_cast<engine::KeyCode>(i);
    // The three tests are independent, so one key may stand in more than one list of the same
    // frame.
    if (in.KeyDown(key)) f.keysDown.push_back(key);
    if (in.KeyHeld(key)) f.keysHeld.push_back(key);
    if (in.KeyUp(key)) f.keysUp.push_back(key);
  }
  f.scroll = in.ScrollDelta();
  f.focus = !world.ApplicationPaused();
  return f;
}

double InputRecording::Duration() const {
  // Summed in double, so that thousands of small float steps do not pile up rounding error.
  double t = 0.0;
  for (const RecordedFrame& f : frames) t += f.dt;
  return t;
}

std::string InputRecording::HeaderLine(const RecordingHeader& h) {
  // The scene goes through the JSON library for its quoting and escapes; the other values are
  // numbers and need none.
  std::string line = "{\"deepvein_recording\":" + std::to_string(RecordingHeader::kVersion) +
                     ",\"seed\":" + std::to_string(h.seed) + ",\"scene\":" + json(h.scene).dump() +
                     ",\"param\":" + std::to_string(h.param) + ",\"size\":[" +
                     std::to_string(h.size.x) + "," + std::to_string(h.size.y) + "]";
  AppendFlag(line, "autoplay", h.autoplay, false);
  AppendFlag(line, "openUpgrade", h.openUpgrade, false);
  return line + "}";
}

// A 1/60 s frame with the pointer at 640.5, 12.5, held for three frames, becomes
// {"dt":0.016666668,"x":640.5,"y":12.5,"held":true,"repeat":3}. The three leading fields are
// written even when 0, because ReadFrame requires them.
std::string InputRecording::FrameLine(const RecordedFrame& f, int repeat) {
  std::string line = "{\"dt\":";
  AppendNumber(line, f.dt);
  line += ",\"x\":";
  AppendNumber(line, f.pointer.x);
  line += ",\"y\":";
  AppendNumber(line, f.pointer.y);
  AppendFlag(line, "down", f.down, false);
  AppendFlag(line, "held", f.held, false);
  AppendFlag(line, "up", f.up, false);
  AppendKeys(line, "keysDown", f.keysDown);
  AppendKeys(line, "keys", f.keysHeld);
  AppendKeys(line, "keysUp", f.keysUp);
  if (f.scroll != 0.0f) {
    line += ",\"scroll\":";
    AppendNumber(line, f.scroll);
  }
  AppendFlag(line, "focus", f.focus, true);
  // A single frame carries no "repeat", which ReadFrame takes as 1.
  if (repeat > 1) line += ",\"repeat\":" + std::to_string(repeat);
  return line + "}";
}

bool InputRecording::Read(std::istream& in, InputRecording& out, std::string& error) {
  // Drops what the caller had in out. After a failure out keeps the lines read so far, so use it
  // only when this returns true.
  out = {};
  std::string text;
  int lineNumber = 0;
  bool haveHeader = false;
  while (std::getline(in, text)) {
    ++lineNumber;
    // Lets a file with Windows line ends read the same; getline removes just the \n.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // Blank lines are skipped but still counted, so the numbers in messages match an editor's.
    if (text.find_first_not_of(" \t") == std::string::npos) continue;
    try {
      json o;
      try {
        o = json::parse(text);
      } catch (const json::parse_error&) {
        // The recorder ends each line with a newline, so bad text that runs into the end of the
        // file points to a line cut off in writing, while bad text before a newline was damaged
        // otherwise.
        throw LineError{in.eof() ? "the line is cut short (truncated file?)"
                                 : "not a JSON object (garbled?)"};
      }
      if (!o.is_object()) throw LineError{"not a JSON object"};
      if (!haveHeader) {
        out.header = ReadHeader(o);
        haveHeader = true;
      } else {
        int repeat = 1;
        const RecordedFrame f = ReadFrame(o, repeat);
        // Undoes the recorder's fold: a repeat of 3 becomes three separate frames, so
        // frames.size() is the true frame count.
        out.frames.insert(out.frames.end(), static_cast<std::size_t>(repeat), f);
      }
    } catch (const LineError& e) {
      error = "line " + std::to_string(lineNumber) + ": " + e.what;
      return false;
    }
  }
  // Reached with no header when the file is empty or holds blank lines alone. A header without
  // frames is accepted.
  if (!haveHeader) {
    error = "line 1: empty recording (no header)";
    return false;
  }
  return true;
}

bool InputRecording::ReadFile(const std::string& path, InputRecording& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open the file";
    return false;
  }
  return Read(in, out, error);
}

}  // namespace app
