#pragma once
// The upgrade button's promise: its arrow shows only while the player can pay
// for the next enhance, so the badge never calls the player into a panel
// where nothing can be bought. Asks the playable gate, which knows the price
// and the player's totals.
#include "engine/core/Component.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/ui/UI_UpgradeGate.hpp"

namespace game {

class UI_UpgradeBadge : public engine::Component {
 public:
  engine::Handle<UI_UpgradeGate> gate;
  engine::Handle<engine::SceneObject> obj_arrow;

  void LateUpdate() override;
};

}  // namespace game
