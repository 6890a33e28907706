#pragma once
// A drawn finger for recorded footage: it follows the mouse pointer, tilts
// while the button is held and shows a soft circle under the fingertip. The
// plain form, for any scene that wants it; FingerUI is the scene singleton the
// end screens fade and a player's build hides.
//
// Each frame, after all updates: move the view to the pointer, then tilt the
// finger and ease the circle's alpha (see FingerMotion).
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "zubkit/flow/FingerMotion.hpp"

namespace Zubkit {

class FakeFinger : public engine::Component {
 public:
  static constexpr FingerMotion::Smoothing kSmoothing{0.3f, 0.3f};

  engine::Handle<engine::SceneObject> viewTf;    // moves with the pointer
  engine::Handle<engine::SceneObject> fingerTf;  // the finger picture, tilted while pressed
  engine::Handle<engine::Image> circle;          // touch circle; its alpha shows the press
  engine::Handle<engine::Image> finger;          // the finger picture, faded out by FadeOut
  bool isDown = false;                           // kept for scenes that set it; nothing reads it

  // Makes sure the linked images take no presses.
  void OnEnable() override;
  void LateUpdate() override;

  // Stops following the pointer and fades the finger picture to alpha 0 over
  // a second. Does nothing once disabled, so a second call is harmless.
  void FadeOut();
};

}  // namespace Zubkit
