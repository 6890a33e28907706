#pragma once
// Collects the buttons on its object and below and, with a positive
// eachDelayEnter, lets them appear one after another: on creation every button
// is hidden, then after firstDelay ms the first is shown with its enter
// animation, the next eachDelayEnter ms later, and so on.
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "zubkit/buttons/ZubButton.hpp"

namespace Zubkit {

class ZubButtonGroup : public engine::Component {
 public:
  // Milliseconds before the first button is shown.
  int firstDelay = 0;
  // Milliseconds after each button is shown; 0 or less shows them as authored.
  int eachDelayEnter = 0;
  // Every ZubButton on this object and below, inactive ones included, in hierarchy order.
  std::vector<engine::Handle<ZubButton>> buttons;

  void Awake() override;

 private:
  engine::Task DelayedEntry();
};

}  // namespace Zubkit
