#include "zubkit/toolkit/DataContents.hpp"

#include <cmath>
#include <string>

#include "engine/input/KeyCodeNames.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Zubkit::DataContents {
namespace {

// Transition seconds: a minute is past any fade anyone means.
constexpr engine::Limits<float> kSeconds{0.0f, 60.0f};
// Time-scale factors of the debug changer.
constexpr engine::Limits<float> kTimescale{0.0f, 100.0f};
// Free tuning values: any finite float, kept away from the float's edges so
// the code that multiplies them by a frame time stays finite.
constexpr engine::Limits<float> kTuning{-1.0e6f, 1.0e6f};

engine::KeyCode Key(const engine::JsonReader& r, std::string_view key, engine::KeyCode fallback) {
  if (!r.Has(key)) return fallback;
  const std::string name = r.Required<std::string>(key);
  const std::optional<engine::KeyCode> code = engine::KeyCodeFromName(name);
  if (!code || *code == engine::KeyCode::None) {
    r.FailAt(key, "expected a key name such as \"R\", \"Alpha1\" or \"F5\", got \"" + name + "\"");
  }
  return *code;
}

}  // namespace

float Templates::Gravity() const { return engine::Physics::Gravity().y; }

void Templates::SetGravity(float y) const {
  engine::Vector3 g3 = engine::Physics::Gravity();
  g3.y = y;
  engine::Physics::SetGravity(g3);
  engine::Vector2 g2 = engine::Physics2D::Gravity();
  g2.y = y;
  engine::Physics2D::SetGravity(g2);
}

Templates Templates::Read(const engine::JsonReader& r) {
  Templates t;
  if (r.Has("gameMode")) {
    t.gameMode = static_cast<GameMode>(r.RequiredEnum("gameMode", {"Capture", "Build"}));
  }
  t.nextSceneLoadHandler_shakeSec =
      r.Optional("nextSceneLoadHandler_shakeSec", t.nextSceneLoadHandler_shakeSec, kSeconds);
  t.nextSceneLoadHandler_fadeoutSec =
      r.Optional("nextSceneLoadHandler_fadeoutSec", t.nextSceneLoadHandler_fadeoutSec, kSeconds);
  t.nextSceneLoadHandler_fadeinSec =
      r.Optional("nextSceneLoadHandler_fadeinSec", t.nextSceneLoadHandler_fadeinSec, kSeconds);
  t.nextSceneLoadHandler_defaultColor = r.Optional<engine::Color>(
      "nextSceneLoadHandler_defaultColor", t.nextSceneLoadHandler_defaultColor);
  t.nextSceneLoadHandler_peakColor =
      r.Optional<engine::Color>("nextSceneLoadHandler_peakColor", t.nextSceneLoadHandler_peakColor);
  // A fraction of the screen width; past a few widths the finger leaves the screen.
  t.fingerRange = r.Optional("fingerRange", t.fingerRange, {0.0f, 10.0f});
  t.sensivityOnEditor = r.Optional("sensivityOnEditor", t.sensivityOnEditor, kTuning);
  t.activeTimescaleChanger = r.Optional<bool>("activeTimescaleChanger", t.activeTimescaleChanger);
  t.timescale_R = r.Optional("timescale_R", t.timescale_R, kTimescale);
  t.timescale_C = r.Optional("timescale_C", t.timescale_C, kTimescale);
  t.characterWalkSpeed = r.Optional("characterWalkSpeed", t.characterWalkSpeed, kTuning);
  t.characterAdjRotParameter =
      r.Optional("characterAdjRotParameter", t.characterAdjRotParameter, kTuning);
  return t;
}

Debugs Debugs::Read(const engine::JsonReader& r) {
  Debugs d;
  d.debugKey_retry = Key(r, "debugKey_retry", d.debugKey_retry);
  d.debugKey_next = Key(r, "debugKey_next", d.debugKey_next);
  d.debugKey_clear = Key(r, "debugKey_clear", d.debugKey_clear);
  d.debugKey_kill = Key(r, "debugKey_kill", d.debugKey_kill);
  return d;
}

LevelDesigns LevelDesigns::Read(const engine::JsonReader& r) {
  static_cast<void>(r);  // no fields yet: anything written in it is reported as unknown
  return {};
}

Blueprints Blueprints::Read(const engine::JsonReader& r) {
  static_cast<void>(r);
  return {};
}

}  // namespace Zubkit::DataContents
