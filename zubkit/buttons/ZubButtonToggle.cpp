/*
 * Holds an on/off state, set from the default in Start and flipped in OnClick; both then call
 * Apply, which pushes it to the two object lists and the button.
 */
#include "zubkit/buttons/ZubButtonToggle.hpp"

#include "zubkit/buttons/ZubButton.hpp"

namespace Zubkit {

void ZubButtonToggle::Start() {
  currentState = defaultState;
  Apply();
}

void ZubButtonToggle::OnClick() {
  currentState = !currentState;
  Apply();
}

void ZubButtonToggle::Apply() {
  for (const auto& h : activesIf_ON_) {
    if (engine::SceneObject* o = h.Get(); o != nullptr && o->ActiveSelf() != currentState) {
      o->SetActive(currentState);
    }
  }
  for (const auto& h : activesIf_OFF_) {
    if (engine::SceneObject* o = h.Get(); o != nullptr && o->ActiveSelf() != !currentState) {
      o->SetActive(!currentState);
    }
  }
  // Sent last, so handlers run after both lists have switched.
  if (Zubkit::ZubButton* button = ZubButton()) button->SendEvent_ON_OFF(currentState);
}

}  // namespace Zubkit
