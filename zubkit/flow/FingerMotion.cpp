/*
 * Steps that move, tilt and fade a pointer overlay without keeping any state of their own. The
 * per-frame ones read the current transform or colour, pick a target from the pointer or the held
 * flag and write the result straight back, so the eased values live in the scene objects between
 * frames.
 */
#include "zubkit/flow/FingerMotion.hpp"

#include "engine/core/World.hpp"
#include "engine/math/Quaternion.hpp"
#include "engine/tween/Tweens.hpp"

namespace Zubkit {

void FingerMotion::FollowPointer(engine::SceneObject* view) {
  if (view == nullptr) return;
  engine::Transform& t = view->GetTransform();
  const engine::Vector2 p = view->GetWorld().GetInput().PointerPosition();
  // Depth is carried over, since the pointer has only x and y.
  t.SetPosition({p.x, p.y, t.Position().z});
}

void FingerMotion::Tilt(engine::SceneObject* finger, bool held, float smoothing) {
  if (finger == nullptr) return;
  engine::Transform& t = finger->GetTransform();
  const engine::Quaternion target =
      engine::AngleAxis(held ? kTiltDegrees : 0.0f, engine::vec3::forward);
  t.SetRotation(engine::Nlerp(t.Rotation(), target, smoothing));
}

void FingerMotion::EaseCircle(engine::Image* circle, bool held, float smoothing) {
  if (circle == nullptr) return;
  const engine::Color c = circle->GetColor();
  const float target = held ? kCirclePressedAlpha : kCircleReleasedAlpha;
  // Covers a fixed share of what is left: with smoothing 0.1 a press takes alpha from 0 to 0.05,
  // then to 0.095, nearing 0.5 ever more slowly.
  circle->SetColor(c.WithAlpha(c.a + (target - c.a) * smoothing));
}

void FingerMotion::FadeFinger(engine::Image* finger) {
  if (finger == nullptr) return;
  engine::Tweens::Fade(*finger, 0.0f, kFadeOutSeconds);
}

void FingerMotion::StopHitTests(engine::Image* circle, engine::Image* finger) {
  if (circle != nullptr) circle->SetRaycastTarget(false);
  if (finger != nullptr) finger->SetRaycastTarget(false);
}

bool FingerMotion::PointerHeld(engine::World& world) { return world.GetInput().PointerHeld(); }

}  // namespace Zubkit
