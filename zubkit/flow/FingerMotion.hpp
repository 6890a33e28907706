#pragma once
// The steps FakeFinger and FingerUI share. The two overlays differ only in how
// hard they smooth and in when they move to the pointer, so each component
// keeps its own order of these calls and its own constants.
//
// Every step skips a link that is missing or destroyed: a half-wired overlay
// shows less, it never stops the frame.
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"

namespace Zubkit {

class FingerMotion {
 public:
  // Per-frame blend factors towards the target (not per second: the overlay
  // only ever runs in recordings, at the capture's fixed frame rate).
  struct Smoothing {
    float rotation;
    float alpha;
  };

  // About the screen axis (+Z, into the screen): counter-clockwise as seen,
  // so the hand below the fingertip swings out to the right, as a real one
  // flattens when it presses.
  static constexpr float kTiltDegrees = 30.0f;
  static constexpr float kCirclePressedAlpha = 0.5f;
  static constexpr float kCircleReleasedAlpha = 0.0f;
  static constexpr float kFadeOutSeconds = 1.0f;

  // Places the view's origin on the primary pointer (UI world space is screen pixels).
  static void FollowPointer(engine::SceneObject* view);
  // One smoothing step of the finger's tilt towards its target for `held`.
  static void Tilt(engine::SceneObject* finger, bool held, float smoothing);
  // One smoothing step of the circle's alpha towards its target for `held`,
  // keeping its red, green and blue.
  static void EaseCircle(engine::Image* circle, bool held, float smoothing);
  // Fades the finger picture's alpha to 0 over kFadeOutSeconds.
  static void FadeFinger(engine::Image* finger);
  // The overlay draws over the game but must never take a press from it.
  static void StopHitTests(engine::Image* circle, engine::Image* finger);
  static bool PointerHeld(engine::World& world);
};

}  // namespace Zubkit
