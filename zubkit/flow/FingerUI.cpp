/*
 * Runs the shared motion steps on the linked parts each frame, until FadeOut disables the
 * component and leaves the picture to a tween.
 */
#include "zubkit/flow/FingerUI.hpp"

#include "zubkit/toolkit/Data.hpp"

namespace Zubkit {

void FingerUI::OnEnable() { FingerMotion::StopHitTests(circle.Get(), finger.Get()); }

void FingerUI::Start() {
  if (Data::Templates().gameMode == GameMode::Build) GetSceneObject().SetActive(false);
}

void FingerUI::LateUpdate() {
  const bool held = FingerMotion::PointerHeld(GetWorld());
  FingerMotion::Tilt(fingerTf.Get(), held, kSmoothing.rotation);
  FingerMotion::EaseCircle(circle.Get(), held, kSmoothing.alpha);
  FingerMotion::FollowPointer(viewTf.Get());
}

void FingerUI::FadeOut() {
  if (!Enabled()) return;
  // Disabling first ends LateUpdate, so the finger fades where it was last placed.
  SetEnabled(false);
  FingerMotion::FadeFinger(finger.Get());
}

}  // namespace Zubkit
