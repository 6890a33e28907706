#pragma once
// Closes the open upgrade panel on Escape or a phone's Back key, as its close
// button does. Sits on an object that stays active while the panel is closed,
// so it can hear the key whatever the panel's state.
#include "engine/core/Component.hpp"
#include "game/ui/UI_UpgradeManager.hpp"

namespace game {

class UI_PanelBackKey : public engine::Component {
 public:
  engine::Handle<UI_UpgradeManager> ui_UpgradeManager;

  void Update() override;
};

}  // namespace game
