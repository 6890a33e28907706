#pragma once
// Makes its button one choice of a ZubButtonRadioGroup: a click selects it and
// unselects the group's previous choice. Selecting shows activesOnSelect and
// hides activesOnUnselect (and the other way round), then signals ON or OFF to
// the button's handlers.
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "zubkit/buttons/ZubButton_ExtraFunction.hpp"

namespace Zubkit {

class ZubButtonRadioGroup;

class ZubButtonRadio : public ZubButton_ExtraFunction {
 public:
  // Active exactly while selected.
  std::vector<engine::Handle<engine::SceneObject>> activesOnSelect;
  // Active exactly while not selected.
  std::vector<engine::Handle<engine::SceneObject>> activesOnUnselect;
  engine::Handle<ZubButtonRadioGroup> group;

  void SetSelect() { Apply(true); }
  void SetUnselect() { Apply(false); }
  void Init(ZubButtonRadioGroup* _group, bool select);
  void OnClick() override;

 private:
  void Apply(bool select);
};

}  // namespace Zubkit
