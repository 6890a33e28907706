/*
 * Keeps three flags fed by the pointer and selection handlers, derives one selection state from
 * them and tints the target graphic to match. Handlers and setters change a field and then call
 * ApplyState(), which skips the work while the state is unchanged. Setters that alter the look
 * itself force it, because the state alone would not show the change. LateUpdate() asks again each
 * frame, since a canvas group above can change without telling the button.
 */
#include "engine/ui/Button.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"

namespace engine {

void Button::Awake() {
  if (!target_) target_.Reset(GetSceneObject().GetComponent<Graphic>());
}

void Button::OnEnable() { ApplyState(true); }

void Button::OnDisable() {
  // A disabled button may miss the exit, release or deselect, so the flags are dropped here;
  // otherwise it could come back looking pressed.
  pointerInside_ = pointerDown_ = selected_ = false;
  ApplyState(true);
}

void Button::LateUpdate() { ApplyState(); }

void Button::SetInteractable(bool value) {
  interactable_ = value;
  // Only the selection is dropped. The pointer flags stay, so a button made interactable again
  // under a resting pointer shows as highlighted at once.
  if (!value) selected_ = false;
  ApplyState();
}

bool Button::IsInteractable() const {
  if (!interactable_) return false;
  // Asked every frame (the colour state); the groups above rarely change.
  const std::uint64_t groups = CanvasGroup::InteractableVersion();
  const std::uint64_t hierarchy = GetWorld().HierarchyVersion();
  // Both versions are needed: one covers changes to the groups, the other a move to a different
  // parent. groupsKept_ forces the first lookup even if both versions happen to equal their
  // initial 0.
  if (!groupsKept_ || groups != groupsVersion_ || hierarchy != groupsHierarchy_) {
    groupsInteractable_ = CanvasGroup::InteractableFor(GetSceneObject());
    groupsVersion_ = groups;
    groupsHierarchy_ = hierarchy;
    groupsKept_ = true;
  }
  return groupsInteractable_;
}

void Button::SetTargetGraphic(Graphic* graphic) {
  target_.Reset(graphic);
  ApplyState(true);
}

void Button::SetColors(const ColorBlock& colors) {
  colors_ = colors;
  ApplyState(true);
}

void Button::SetTransition(Transition t) {
  transition_ = t;
  ApplyState(true);
}

// The order of the tests is the priority: a selected button held down shows as pressed, and falls
// back to selected, not highlighted, on release.
Button::SelectionState Button::CurrentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (selected_) return SelectionState::Selected;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Button::ApplyState(bool force) {
  const SelectionState state = CurrentSelectionState();
  if (!force && applied_ && state == appliedState_) return;
  // Recorded even when there is nothing to tint, so a graphic or transition set later must force a
  // new pass, as their setters do.
  applied_ = true;
  appliedState_ = state;
  Graphic* target = target_.Get();
  if (target == nullptr || transition_ != Transition::ColorTint) return;
  Color c = colors_.normalColor;
  switch (state) {
    case SelectionState::Normal:
      c = colors_.normalColor;
      break;
    case SelectionState::Highlighted:
      c = colors_.highlightedColor;
      break;
    case SelectionState::Pressed:
      c = colors_.pressedColor;
      break;
    case SelectionState::Selected:
      c = colors_.selectedColor;
      break;
    case SelectionState::Disabled:
      c = colors_.disabledColor;
      break;
  }
  target->SetTintColor(c * colors_.colorMultiplier);
}

void Button::OnPointerEnter(PointerEventData& /*eventData*/) {
  pointerInside_ = true;
  ApplyState();
}

void Button::OnPointerExit(PointerEventData& /*eventData*/) {
  pointerInside_ = false;
  ApplyState();
}

// A press on a non-interactable button takes no selection but is still remembered. The state reads
// as disabled until the button becomes interactable, and then as pressed if the button is still
// held.
void Button::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  if (IsInteractable()) {
    EventSystem* system = eventData.eventSystem.Get();
    if (system == nullptr) system = EventSystem::Current();
    if (system != nullptr) system->SetSelectedObject(&GetSceneObject(), &eventData);
  }
  pointerDown_ = true;
  ApplyState();
}

void Button::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  pointerDown_ = false;
  ApplyState();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  // Checked again at the click because the button may have been disabled since the press.
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnSelect(PointerEventData& /*eventData*/) {
  selected_ = true;
  ApplyState();
}

void Button::OnDeselect(PointerEventData& /*eventData*/) {
  selected_ = false;
  ApplyState();
}

}  // namespace engine
