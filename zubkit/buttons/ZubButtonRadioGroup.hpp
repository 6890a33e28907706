#pragma once
// One selected radio among the buttons of the ZubButtonGroup on the same
// object. On the first frame it selects the button at defaultSelectIndex
// (none when negative) and tells every radio whether it is the one.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "zubkit/buttons/ZubButtonGroup.hpp"
#include "zubkit/buttons/ZubButtonRadio.hpp"

namespace Zubkit {

class ZubButtonRadioGroup : public engine::Component {
 public:
  engine::Handle<ZubButtonGroup> provider;
  // Index into the group's buttons; negative selects none.
  int defaultSelectIndex = 0;
  engine::Handle<ZubButtonRadio> selectingButton;

  void Start() override;
  // A radio of this group was clicked: unselect the current one, select that one.
  void OnClick(ZubButtonRadio* radio);
};

}  // namespace Zubkit
