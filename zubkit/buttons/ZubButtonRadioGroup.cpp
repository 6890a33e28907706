/*
 * Moves the selection between radios, unselecting the old one before selecting the new. Start
 * needs the list that ZubButtonGroup fills in Awake, and hands each radio this group so that its
 * clicks reach OnClick.
 */
#include "zubkit/buttons/ZubButtonRadioGroup.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"

namespace Zubkit {
namespace {

// Null for an empty handle, a button without an extra function, or an extra function of another
// type.
ZubButtonRadio* RadioOf(const engine::Handle<ZubButton>& button) {
  const ZubButton* b = button.Get();
  return b != nullptr ? dynamic_cast<ZubButtonRadio*>(b->extraFunction.Get()) : nullptr;
}

}  // namespace

void ZubButtonRadioGroup::Start() {
  provider.Reset(GetSceneObject().GetComponent<ZubButtonGroup>());
  ZubButtonGroup* buttons = provider.Get();
  if (buttons == nullptr) {
    engine::Log::Warning("ZubButtonRadioGroup on '", GetSceneObject().Name(),
                         "': no ZubButtonGroup beside it");
    return;
  }
  const int count = static_cast<int>(buttons->buttons.size());
  if (defaultSelectIndex >= count) {
    // Selecting past the end would be a bad read; an author's slip shows as no selection.
    engine::Log::Warning("ZubButtonRadioGroup on '", GetSceneObject().Name(),
                         "': defaultSelectIndex ", defaultSelectIndex, " but only ", count,
                         " buttons; nothing selected");
  } else if (defaultSelectIndex >= 0) {
    selectingButton.Reset(RadioOf(buttons->buttons[static_cast<std::size_t>(defaultSelectIndex)]));
    if (ZubButtonRadio* r = selectingButton.Get()) r->SetSelect();
  }
  // Must follow the selection above, since each radio is compared with it; with none selected,
  // every radio gets false. The default radio is applied a second time here.
  for (std::size_t i = 0; i < buttons->buttons.size(); ++i) {
    ZubButtonRadio* r = RadioOf(buttons->buttons[i]);
    // Buttons without a radio simply take no part.
    if (r != nullptr) r->Init(this, r == selectingButton.Get());
  }
}

void ZubButtonRadioGroup::OnClick(ZubButtonRadio* radio) {
  // Clicking the radio already selected sends it OFF and then ON; it stays selected.
  if (ZubButtonRadio* current = selectingButton.Get()) current->SetUnselect();
  selectingButton.Reset(radio);
  if (ZubButtonRadio* r = selectingButton.Get()) r->SetSelect();
}

}  // namespace Zubkit
