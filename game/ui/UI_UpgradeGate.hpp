#pragma once
// The playable scene's rules for the upgrade panel (the panel alone spends
// whatever it is asked to, as the ad-capture builds want):
//   - the enhance button is interactable only while the player's totals, read
//     from the coin and red-ore counters, can pay the current price;
//   - an upgrade selects the game parameter set whose index is the new
//     pickaxe number, when the parameter asset has one;
//   - the update hub is gated off while the panel is open.
// It sits on the panel's own object, so it is enabled exactly while the panel is open.
#include "engine/core/Component.hpp"
#include "game/ui/CustomButton.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UI_UpgradeManager.hpp"
#include "game/ui/UI_UpgradeProgress.hpp"

namespace game {

class UI_UpgradeGate : public engine::Component {
 public:
  engine::Handle<UI_UpgradeManager> ui_UpgradeManager;  // this object's when unset
  engine::Handle<CustomButton> button_enhance;
  // The counters of item 1 and item 2; looked up by item index when unset.
  engine::Handle<UI_ItemCount> itemCount_coin;
  engine::Handle<UI_ItemCount> itemCount_red;
  // The playable game's progression, when the scene has one: it prices the
  // presses in every item and knows when the last pickaxe is maxed.
  engine::Handle<UI_UpgradeProgress> progress;

  // Whether the counters hold the panel's current price.
  bool CanAfford() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void HoldHub();
  void Refresh();
  void OnPickaxeChange(int pickaxeIndex);
};

}  // namespace game
