#pragma once
// The recording finger as a scene singleton: FakeFinger's overlay with softer
// smoothing and the pointer move as its last step. The end screens find it
// through Inst() and fade it out; in a player's build (gameMode Build in the
// global data asset) it hides itself on its first frame.
//
// Each frame, after all updates: tilt the finger, ease the circle's alpha,
// then move the view to the pointer (see FingerMotion).
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "zubkit/flow/FingerMotion.hpp"
#include "zubkit/toolkit/SingletonBehaviour.hpp"

namespace Zubkit {

class FingerUI : public SingletonBehaviour<FingerUI> {
 public:
  static constexpr FingerMotion::Smoothing kSmoothing{0.2f, 0.1f};

  engine::Handle<engine::SceneObject> viewTf;    // moves with the pointer
  engine::Handle<engine::SceneObject> fingerTf;  // the finger picture, tilted while pressed
  engine::Handle<engine::Image> circle;          // touch circle; its alpha shows the press
  engine::Handle<engine::Image> finger;          // the finger picture, faded out by FadeOut

  // Makes sure the linked images take no presses.
  void OnEnable() override;
  // Hides the whole overlay object in build mode.
  void Start() override;
  void LateUpdate() override;

  // Stops following the pointer and fades the finger picture to alpha 0 over
  // a second. Does nothing once disabled, so a second call is harmless.
  void FadeOut();

 protected:
  void InstanceAwake() override {}
};

}  // namespace Zubkit
