/*
 * Drives a drawn finger from the pointer each frame until FadeOut disables it.
 */
#include "zubkit/flow/FakeFinger.hpp"

namespace Zubkit {

void FakeFinger::OnEnable() { FingerMotion::StopHitTests(circle.Get(), finger.Get()); }

void FakeFinger::LateUpdate() {
  FingerMotion::FollowPointer(viewTf.Get());
  // Read once per frame, so the tilt and the circle agree on the press.
  const bool held = FingerMotion::PointerHeld(GetWorld());
  FingerMotion::Tilt(fingerTf.Get(), held, kSmoothing.rotation);
  FingerMotion::EaseCircle(circle.Get(), held, kSmoothing.alpha);
}

void FakeFinger::FadeOut() {
  if (!Enabled()) return;
  // Disabling also makes the check above turn away repeat calls.
  SetEnabled(false);
  FingerMotion::FadeFinger(finger.Get());
}

}  // namespace Zubkit
