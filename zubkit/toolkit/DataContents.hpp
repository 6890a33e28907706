#pragma once
// The sections of the global data asset (see Data.hpp). Plain values: a
// section built by default holds the defaults a fresh asset gets, and the
// JSON names only what it changes.
#include "engine/assets/JsonReader.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/math/Color.hpp"
#include "zubkit/toolkit/GameMode.hpp"

namespace Zubkit::DataContents {

class Contents {
 public:
  virtual ~Contents() = default;

 protected:
  Contents() = default;
  Contents(const Contents&) = default;
  Contents& operator=(const Contents&) = default;
};

class Templates : public Contents {
 public:
  GameMode gameMode = GameMode::Capture;
  float nextSceneLoadHandler_shakeSec = 0.5f;
  float nextSceneLoadHandler_fadeoutSec = 0.15f;
  float nextSceneLoadHandler_fadeinSec = 0.4f;
  engine::Color nextSceneLoadHandler_defaultColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color nextSceneLoadHandler_peakColor{0.0f, 0.0f, 0.0f, 1.0f};
  float fingerRange = 0.4f;  // fraction of the screen width
  float sensivityOnEditor = 4.0f;
  bool activeTimescaleChanger = true;
  float timescale_R = 2.0f;
  float timescale_C = 3.0f;
  float characterWalkSpeed = 0.0f;        // units per second
  float characterAdjRotParameter = 0.0f;  // per second

  // The y of the physics gravity, not a stored field. Setting it replaces the
  // y of both the 3D and the 2D gravity of the current world, keeping x and z.
  float Gravity() const;
  void SetGravity(float y) const;

  static Templates Read(const engine::JsonReader& r);
};

class Debugs : public Contents {
 public:
  engine::KeyCode debugKey_retry = engine::KeyCode::R;
  engine::KeyCode debugKey_next = engine::KeyCode::N;
  engine::KeyCode debugKey_clear = engine::KeyCode::C;
  engine::KeyCode debugKey_kill = engine::KeyCode::K;

  static Debugs Read(const engine::JsonReader& r);
};

// Reserved sections: nothing in them yet.
class LevelDesigns : public Contents {
 public:
  static LevelDesigns Read(const engine::JsonReader& r);
};
class Blueprints : public Contents {
 public:
  static Blueprints Read(const engine::JsonReader& r);
};

}  // namespace Zubkit::DataContents
