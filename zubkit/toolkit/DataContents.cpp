#include "zubkit/toolkit/DataContents.hpp"

#include <cmath>
#include <string>

#include "engine/input/KeyCodeNames.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Physics2D.hpp"

namespace Zubkit::DataContents {
namespace {

// Seconds and other amounts that only make sense as finite and >= 0.
float NonNegative(const engine::JsonReader& r, std::string_view key, float fallback) {
  const float v = r.Optional<float>(key, fallback);
  if (!std::isfinite(v) || v < 0.0f) r.FailAt(key, "expected a number >= 0");
  return v;
}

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
      NonNegative(r, "nextSceneLoadHandler_shakeSec", t.nextSceneLoadHandler_shakeSec);
  t.nextSceneLoadHandler_fadeoutSec =
      NonNegative(r, "nextSceneLoadHandler_fadeoutSec", t.nextSceneLoadHandler_fadeoutSec);
  t.nextSceneLoadHandler_fadeinSec =
      NonNegative(r, "nextSceneLoadHandler_fadeinSec", t.nextSceneLoadHandler_fadeinSec);
  t.nextSceneLoadHandler_defaultColor = r.Optional<engine::Color>(
      "nextSceneLoadHandler_defaultColor", t.nextSceneLoadHandler_defaultColor);
  t.nextSceneLoadHandler_peakColor =
      r.Optional<engine::Color>("nextSceneLoadHandler_peakColor", t.nextSceneLoadHandler_peakColor);
  t.fingerRange = NonNegative(r, "fingerRange", t.fingerRange);
  t.sensivityOnEditor = r.Optional<float>("sensivityOnEditor", t.sensivityOnEditor);
  t.activeTimescaleChanger = r.Optional<bool>("activeTimescaleChanger", t.activeTimescaleChanger);
  t.timescale_R = NonNegative(r, "timescale_R", t.timescale_R);
  t.timescale_C = NonNegative(r, "timescale_C", t.timescale_C);
  t.characterWalkSpeed = r.Optional<float>("characterWalkSpeed", t.characterWalkSpeed);
  t.characterAdjRotParameter =
      r.Optional<float>("characterAdjRotParameter", t.characterAdjRotParameter);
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
