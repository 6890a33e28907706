#pragma once
// The upgrade panel: the current pickaxe (icon, name), its three parameter
// bars and the enhance button with its price in coins (item 1) and red ore
// (item 2). Each press spends the price and fills the bars a little; every
// upgradeDuration-th press upgrades to the next pickaxe of the table, with
// effects, a sound and a new price. Spending goes out as ev_ItemCountMod with
// negative counts, which the counters subtract. The panel itself never checks
// what the player holds: a scene that wants that adds UI_UpgradeGate.
#include <memory>
#include <vector>

#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ui/SO_PickaxeParam.hpp"
#include "game/ui/UI_UpgradeParamUnit.hpp"

namespace game {

class UI_UpgradeManager : public engine::Component {
 public:
  static constexpr int kEnhanceSound = 101;
  static constexpr int kUpgradeSound = 102;

  engine::Handle<engine::Image> icon_item;                      // pickaxe picture
  engine::Handle<engine::Label> tmp_title;                      // pickaxe name
  std::vector<engine::Handle<UI_UpgradeParamUnit>> paramUnits;  // the three bars
  engine::Handle<engine::SceneObject> obj_idleEffect;           // glow shown while waiting
  engine::Handle<engine::ParticleSystem> eff_enhance;
  engine::Handle<engine::ParticleSystem> eff_upgrade_1;  // on the first upgrade
  engine::Handle<engine::ParticleSystem> eff_upgrade_2;  // on the second
  engine::Handle<engine::SceneObject> obj_button;        // the enhance button
  engine::Handle<engine::Label> tmp_itemcount;           // price in item 1
  engine::Handle<engine::Label> tmp_itemcount2;  // price in item 2; its parent is the price tag
  std::shared_ptr<const SO_PickaxeParam> so_pickaxe;
  int pickaxeIndex = 0;     // current pickaxe number
  int enhanceCount = 0;     // presses since the last upgrade
  int upgradeDuration = 3;  // presses per upgrade
  int upgradeCount = 0;     // upgrades done
  int enhanceCost1 = 20;    // current price in item 1
  int enhanceCost2 = 50;    // current price in item 2

  // Raised with the new pickaxeIndex as an upgrade reaches the next pickaxe
  // (also past the last row of the table).
  engine::Event<int> ev_pickaxeChange;

  // Step of upgradeCount and pickaxeIndex per upgrade.
  int UpgradeAddCount() const { return upgradeAddCount; }
  void UpgradeAddCount(int value) { upgradeAddCount = value; }

  // Opens the panel: the current pickaxe, a fresh press count and the button.
  void Init();
  void Close();
  // The enhance button's click.
  void OnClick_Enhance();

  // The price of one press at an upgrade count; false from 3 on, where the
  // price stays what it was.
  static bool PriceFor(int _upgradeCount, int& cost1, int& cost2);

 private:
  void Set_Init();
  void Set_EnhanceInfo();
  void SetEnhance();
  engine::Task SetUpgrade();
  void Spend(int cost1, int cost2);
  void ShowPickaxe(const PickaxeData& data);

  int upgradeAddCount = 1;
};

}  // namespace game
