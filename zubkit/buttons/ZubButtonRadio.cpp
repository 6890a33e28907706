/*
 * Applies a selection to both object lists, then to the button's handlers; a click goes to the
 * group, which answers through SetSelect and SetUnselect.
 */
#include "zubkit/buttons/ZubButtonRadio.hpp"

#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/buttons/ZubButtonRadioGroup.hpp"

namespace Zubkit {

void ZubButtonRadio::Init(ZubButtonRadioGroup* _group, bool select) {
  group.Reset(_group);
  Apply(select);
}

void ZubButtonRadio::Apply(bool select) {
  for (const auto& h : activesOnSelect) {
    // Empty handles and objects already in the wanted state are skipped, so SetActive is called
    // only for a change.
    if (engine::SceneObject* o = h.Get(); o != nullptr && o->ActiveSelf() != select) {
      o->SetActive(select);
    }
  }
  for (const auto& h : activesOnUnselect) {
    if (engine::SceneObject* o = h.Get(); o != nullptr && o->ActiveSelf() == select) {
      o->SetActive(!select);
    }
  }
  if (Zubkit::ZubButton* button = ZubButton()) button->SendEvent_ON_OFF(select);
}

void ZubButtonRadio::OnClick() {
  // A radio outside any group has no one to switch with.
  if (ZubButtonRadioGroup* g = group.Get()) g->OnClick(this);
}

}  // namespace Zubkit
