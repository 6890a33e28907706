#pragma once
// Makes its button flip between on and off with each click, starting from
// defaultState on the first frame. Each change shows activesIf_ON_ or
// activesIf_OFF_ and signals ON or OFF to the button's handlers.
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "zubkit/buttons/ZubButton_ExtraFunction.hpp"

namespace Zubkit {

class ZubButtonToggle : public ZubButton_ExtraFunction {
 public:
  bool defaultState = false;
  bool currentState = false;
  std::vector<engine::Handle<engine::SceneObject>> activesIf_ON_;
  std::vector<engine::Handle<engine::SceneObject>> activesIf_OFF_;

  void Start() override;
  void OnClick() override;

 private:
  void Apply();
};

}  // namespace Zubkit
