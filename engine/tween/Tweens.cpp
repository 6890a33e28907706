/*
 * Turns one-line requests for animation into calls on a TweenManager and hands back the Tween it
 * returns; no state is kept here. What differs is where the manager comes from. Calls given a
 * transform or graphic use the world that object lives in, while value tweens, sequences, delayed
 * calls and the kill and query calls use the current world. Transform calls also name the property
 * to animate through TweenProperty, so several of them share one manager method.
 */
#include "engine/tween/Tweens.hpp"

#include "engine/core/Transform.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {
namespace {

// Goes through the transform's scene object to its own world, so a tween on an object outside the
// current world is still run by the manager of the world that owns the object.
TweenManager& ManagerOf(const Transform& transform) {
  return transform.GetSceneObject().GetWorld().Service<TweenManager>();
}

}  // namespace

// Looked up on each call rather than kept, so the helpers follow a change of the current world.
TweenManager& Tweens::Manager() { return World::Current().Service<TweenManager>(); }

// The getter and setter are taken by value and moved on to the manager. Whatever they capture by
// reference must stay alive as long as the tween may call them.
Tween Tweens::To(SmallFunction<float()> getter, SmallFunction<void(float)> setter, float end,
                 float duration) {
  return Manager().To(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(float& value, float end, float duration) {
  return Manager().To(value, end, duration);
}

Tween Tweens::To(SmallFunction<int()> getter, SmallFunction<void(int)> setter, int end,
                 float duration) {
  return Manager().To(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::To(SmallFunction<Vector2()> getter, SmallFunction<void(Vector2)> setter, Vector2 end,
                 float duration) {
  return Manager().To(std::move(getter), std::move(setter), end, duration);
}

// With only lambdas to go by, there is no object to take a world from, so this runs in the current
// world even if the setter writes to a transform elsewhere. Move() and its kin pick the
// transform's world instead.
Tween Tweens::To(SmallFunction<Vector3()> getter, SmallFunction<void(Vector3)> setter, Vector3 end,
                 float duration) {
  return Manager().To(std::move(getter), std::move(setter), end, duration);
}

// The type is written engine::Color because inside Tweens the plain name Color finds the member
// function Tweens::Color.
Tween Tweens::To(SmallFunction<engine::Color()> getter, SmallFunction<void(engine::Color)> setter,
                 engine::Color end, float duration) {
  return Manager().To(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::Move(Transform& transform, const Vector3& end, float duration, bool snapping) {
  return ManagerOf(transform).TransformTo(TweenProperty::Position, transform, end, duration,
                                          snapping);
}

// The end is relative to the parent: under an unrotated, unscaled parent at (10, 0, 0), an end of
// (2, 0, 0) arrives at world (12, 0, 0), where Move() would arrive at world (2, 0, 0).
Tween Tweens::LocalMove(Transform& transform, const Vector3& end, float duration, bool snapping) {
  return ManagerOf(transform).TransformTo(TweenProperty::LocalPosition, transform, end, duration,
                                          snapping);
}

Tween Tweens::LocalRotate(Transform& transform, const Vector3& endEuler, float duration,
                          RotateMode mode) {
  // The false fills the snapping parameter, which comes before the rotate mode; angles are not
  // snapped.
  return ManagerOf(transform).TransformTo(TweenProperty::LocalEuler, transform, endEuler, duration,
                                          false, mode);
}

Tween Tweens::Scale(Transform& transform, const Vector3& end, float duration) {
  return ManagerOf(transform).TransformTo(TweenProperty::LocalScale, transform, end, duration);
}

// Uniform scale: 1.5 becomes (1.5, 1.5, 1.5) and goes through the vector overload.
Tween Tweens::Scale(Transform& transform, float end, float duration) {
  return Scale(transform, Vector3{end}, duration);
}

Tween Tweens::PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato,
                         float elasticity) {
  return ManagerOf(transform).Punch(TweenProperty::LocalScale, transform, punch, duration, vibrato,
                                    elasticity);
}

Tween Tweens::PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato,
                            float elasticity, bool snapping) {
  return ManagerOf(transform).Punch(TweenProperty::LocalPosition, transform, punch, duration,
                                    vibrato, elasticity, snapping);
}

Tween Tweens::PunchRotation(Transform& transform, const Vector3& punch, float duration, int vibrato,
                            float elasticity) {
  return ManagerOf(transform).Punch(TweenProperty::LocalEuler, transform, punch, duration, vibrato,
                                    elasticity);
}

// Strength 3 is passed as (3, 3, 3), and the false after it says that this is one distance for the
// whole swing, not a cap for each axis. The vector overload passes true there, so the two flags
// must not be swapped.
Tween Tweens::ShakePosition(Transform& transform, float duration, float strength, int vibrato,
                            float randomness, bool snapping, bool fadeOut, ShakeRandomness mode) {
  return ManagerOf(transform).Shake(TweenProperty::LocalPosition, transform, duration,
                                    Vector3{strength}, false, vibrato, randomness, snapping,
                                    fadeOut, mode);
}

Tween Tweens::ShakePosition(Transform& transform, float duration, const Vector3& strength,
                            int vibrato, float randomness, bool snapping, bool fadeOut,
                            ShakeRandomness mode) {
  return ManagerOf(transform).Shake(TweenProperty::LocalPosition, transform, duration, strength,
                                    true, vibrato, randomness, snapping, fadeOut, mode);
}

Tween Tweens::Color(Graphic& graphic, const engine::Color& end, float duration) {
  return graphic.GetWorld().Service<TweenManager>().GraphicColor(graphic, end, duration);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration) {
  return graphic.GetWorld().Service<TweenManager>().GraphicFade(graphic, alpha, duration);
}

Tween Tweens::Sequence() { return Manager().Sequence(); }

Tween Tweens::DelayedCall(float delay, Tween::Callback callback, bool ignoreTimeScale) {
  return Manager().DelayedCall(delay, std::move(callback), ignoreTimeScale);
}

int Tweens::Kill(const Object& target, bool complete) { return Manager().Kill(target, complete); }

// Transform tweens have the scene object as their target, so the transform is swapped for it here.
// This ends every tween on that object, such as a move and a scale running together, not just one
// property.
int Tweens::Kill(const Transform& target, bool complete) {
  return Manager().Kill(target.GetSceneObject(), complete);
}

int Tweens::KillAll(bool complete) { return Manager().KillAll(complete); }

// To ask about a transform's tweens, pass its scene object, since that is their target.
bool Tweens::IsTweening(const Object& target) { return Manager().IsTweening(target); }

}  // namespace engine
