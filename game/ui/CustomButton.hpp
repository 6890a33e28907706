#pragma once
// The standard button with a press feedback: it shrinks while pressed and
// grows back on release. A button that is not interactable ignores presses
// altogether (no shrink, no standard handling); a release always grows it back.
#include "engine/ui/Button.hpp"

namespace game {

class CustomButton : public engine::Button {
 public:
  static constexpr float kPressedScale = 0.85f;

  float duration = 0.15f;  // seconds of each scale tween

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  // Switches the button on or off and shows it: the target graphic takes the
  // colour block's normal colour when on, its disabled colour when off.
  void OnEnabled(bool _enabled);
};

}  // namespace game
