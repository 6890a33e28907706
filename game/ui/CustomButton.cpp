#include "game/ui/CustomButton.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Graphic.hpp"

namespace game {

void CustomButton::OnPointerDown(engine::PointerEventData& eventData) {
  if (!IsInteractable()) return;
  // Neither tween stops the other: a release mid-shrink grows back from where
  // the shrink got to, and the grow-back, started later, ends last.
  engine::Tweens::Scale(GetTransform(), kPressedScale, duration);
  engine::Button::OnPointerDown(eventData);
}

void CustomButton::OnPointerUp(engine::PointerEventData& eventData) {
  engine::Tweens::Scale(GetTransform(), 1.0f, duration);
  engine::Button::OnPointerUp(eventData);
}

void CustomButton::OnEnabled(bool _enabled) {
  SetEnabled(_enabled);
  if (engine::Graphic* target = TargetGraphic()) {
    target->SetColor(_enabled ? Colors().normalColor : Colors().disabledColor);
  }
}

}  // namespace game
