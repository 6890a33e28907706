#pragma once
// Creation helpers for the everyday tweens, on the tween manager of the world
// the target lives in (value tweens, sequences and delayed calls: the current
// world). Each returns a playing Tween handle with the default ease (OutQuad).
//
//   Tweens::Scale(transform, 1.0f, 0.25f).SetEase(Ease::OutBack);
//   Tweens::Sequence().Append(Tweens::Move(tr, a, 0.5f)).AppendInterval(0.1f)
//       .Append(Tweens::Move(tr, b, 0.7f)).OnComplete([this] { Done(); });
#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/SmallFunction.hpp"
#include "engine/tween/Tween.hpp"

namespace engine {

class Graphic;
class Object;
class Transform;
class TweenManager;

class Tweens {
 public:
  // --- Values through a getter and a setter ----------------------------------------
  static Tween To(SmallFunction<float()> getter, SmallFunction<void(float)> setter, float end,
                  float duration);
  // Writes `value` directly; it must outlive the tween (kill it, or link it
  // to the float's owner).
  static Tween To(float& value, float end, float duration);
  // Written rounded to the nearest integer.
  static Tween To(SmallFunction<int()> getter, SmallFunction<void(int)> setter, int end,
                  float duration);
  static Tween To(SmallFunction<Vector2()> getter, SmallFunction<void(Vector2)> setter, Vector2 end,
                  float duration);
  static Tween To(SmallFunction<Vector3()> getter, SmallFunction<void(Vector3)> setter, Vector3 end,
                  float duration);
  static Tween To(SmallFunction<engine::Color()> getter, SmallFunction<void(engine::Color)> setter,
                  engine::Color end, float duration);

  // --- Transforms (the target is the transform's scene object) ----------------------
  // World position.
  static Tween Move(Transform& transform, const Vector3& end, float duration,
                    bool snapping = false);
  static Tween LocalMove(Transform& transform, const Vector3& end, float duration,
                         bool snapping = false);
  // Local Euler angles in degrees.
  static Tween LocalRotate(Transform& transform, const Vector3& endEuler, float duration,
                           RotateMode mode = RotateMode::Fast);
  // Local scale.
  static Tween Scale(Transform& transform, const Vector3& end, float duration);
  static Tween Scale(Transform& transform, float end, float duration);
  // Swings the local scale / position / Euler angles around their start by `punch`
  // and back, `vibrato` swings per second, back swings scaled by elasticity (0..1);
  // ends exactly on the start.
  static Tween PunchScale(Transform& transform, const Vector3& punch, float duration,
                          int vibrato = 10, float elasticity = 1.0f);
  static Tween PunchPosition(Transform& transform, const Vector3& punch, float duration,
                             int vibrato = 10, float elasticity = 1.0f, bool snapping = false);
  static Tween PunchRotation(Transform& transform, const Vector3& punch, float duration,
                             int vibrato = 10, float elasticity = 1.0f);
  // Shakes the local position around its start and ends exactly on it: `vibrato`
  // changes of direction per second, each turning by up to `randomness` degrees,
  // shrinking to nothing if fadeOut. A float strength is the distance of every
  // swing; a Vector3 strength caps each axis (zero keeps an axis still).
  static Tween ShakePosition(Transform& transform, float duration, float strength = 1.0f,
                             int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                             bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);
  static Tween ShakePosition(Transform& transform, float duration, const Vector3& strength,
                             int vibrato = 10, float randomness = 90.0f, bool snapping = false,
                             bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);

  // --- UI graphics (the target is the graphic) ----------------------------------------
  static Tween Color(Graphic& graphic, const engine::Color& end, float duration);
  // Alpha only; the colour channels stay whatever they are meanwhile.
  static Tween Fade(Graphic& graphic, float alpha, float duration);

  // --- Timelines ------------------------------------------------------------------------
  static Tween Sequence();
  // Calls `callback` after `delay` seconds, in unscaled time unless told otherwise.
  // It is a tween: it can be killed, and appended to a sequence as a pause.
  static Tween DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale = true);

  // --- Many at once (current world) -------------------------------------------------------
  // Kills the tweens whose target is `target` (a transform's: its scene object);
  // with `complete`, each jumps to its end first. Returns how many.
  static int Kill(const Object& target, bool complete = false);
  static int Kill(const Transform& target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const Object& target);

  static TweenManager& Manager();
};

}  // namespace engine
