#pragma once
// A clickable UI element. It tints its target graphic by the colour block for
// its state (instantly) and invokes OnClick() on a click: a press and release
// over it while it is interactable (its own flag and every canvas group above).
//
// The pointer handlers are virtual so that a button subclass can add to them
// and call the base (a press-scale button, for instance).
#include <cstdint>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Color.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
  Color highlightedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
  Color pressedColor{0.7843f, 0.7843f, 0.7843f, 1.0f};
  Color selectedColor{0.9608f, 0.9608f, 0.9608f, 1.0f};
  Color disabledColor{0.7843f, 0.7843f, 0.7843f, 0.502f};
  float colorMultiplier = 1.0f;
  // Kept for the look's authors; transitions apply at once.
  float fadeDuration = 0.1f;
  bool operator==(const ColorBlock&) const = default;
};

class Button : public Component,
               public IPointerEnterHandler,
               public IPointerExitHandler,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler,
               public ISelectHandler,
               public IDeselectHandler {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
  enum class Transition { None, ColorTint };

  // Without a target graphic set, takes the graphic on its own object.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Picks up interactable changes of the canvas groups above.
  void LateUpdate() override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value);
  // Own flag and every canvas group above.
  bool IsInteractable() const;
  Graphic* TargetGraphic() const { return target_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition t);
  Event<>& OnClick() { return onClick_; }
  SelectionState CurrentSelectionState() const;

  void OnPointerEnter(PointerEventData& eventData) override;
  void OnPointerExit(PointerEventData& eventData) override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect(PointerEventData& eventData) override;
  void OnDeselect(PointerEventData& eventData) override;

 protected:
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }
  // Applies the colour of the current state to the target graphic.
  void ApplyState(bool force = false);

 private:
  Handle<Graphic> target_;
  ColorBlock colors_;
  Transition transition_ = Transition::ColorTint;
  Event<> onClick_;
  bool interactable_ = true;
  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
  bool applied_ = false;
  SelectionState appliedState_ = SelectionState::Normal;
  // CanvasGroup::InteractableFor of this object, kept with the versions it was made at.
  mutable bool groupsKept_ = false;
  mutable bool groupsInteractable_ = true;
  mutable std::uint64_t groupsVersion_ = 0;
  mutable std::uint64_t groupsHierarchy_ = 0;
};

}  // namespace engine
