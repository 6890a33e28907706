#pragma once
// The playable game's progression around the upgrade panel (the panel alone
// keeps its fixed prices and forgets its presses on closing, as the capture
// builds want). It lives beside the panel, always enabled, and:
//   - prices every press from SO_Progression in all four items: coin and red
//     ore through the panel's own price, blue and green ore spent here on the
//     same click, shown on the gem tags;
//   - puts each enhance into play: the live parameters are the pickaxe's
//     record with the enhances so far applied (rhythm, damage, area, reach);
//   - keeps the presses made since the last upgrade across closing and
//     reopening the panel, bars included;
//   - past the last press of the last pickaxe shows a maxed button that takes
//     no touch and charges nothing;
//   - brings the enhance button back after an upgrade while the panel is open.
// UI_UpgradeGate asks it whether the player can pay.
#include <array>
#include <memory>

#include "engine/core/Component.hpp"
#include "engine/ui/Label.hpp"
#include "game/core/SO_Progression.hpp"
#include "game/ui/CustomButton.hpp"
#include "game/ui/UI_ItemCount.hpp"
#include "game/ui/UI_UpgradeManager.hpp"

namespace game {

class UI_UpgradeProgress : public engine::Component {
 public:
  std::shared_ptr<const SO_Progression> so_progression;
  engine::Handle<UI_UpgradeManager> ui_UpgradeManager;
  engine::Handle<CustomButton> button_enhance;
  engine::Handle<engine::Label> txt_caption;  // the enhance button's caption
  // Blue and green ore prices; each label's parent is its tag, hidden while free.
  engine::Handle<engine::Label> txt_blue;
  engine::Handle<engine::Label> txt_green;

  static UI_UpgradeProgress* Inst() { return inst_.Get(); }

  int EnhanceCount() const { return enhanceCount_; }
  int UpgradeCount() const;
  int PickaxeIndex() const;
  // No press left: the last pickaxe with all its enhances.
  bool IsMaxed() const;
  // The next press's price, or null when maxed.
  const ItemPrice* CurrentPrice() const;
  // The counters hold the next press's price in every item.
  bool CanAfford() const;
  // What a saved game held: the panel's pickaxe and upgrades and the presses
  // since; the live parameters follow at once.
  void Restore(int upgradeCount, int pickaxeIndex, int enhanceCount);

  // Builds the blue and green price tags on the enhance button and finds its caption.
  void BuildGemTags();

  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnPress();
  void ApplyLive();
  void ShowPanelState();
  // What the counter of item 1..4 holds; 0 without one.
  int Held(int itemIndex) const;

  static inline engine::Handle<UI_UpgradeProgress> inst_;
  mutable std::array<engine::Handle<UI_ItemCount>, 4> counters_{};
  int enhanceCount_ = 0;
  bool liveDirty_ = true;
  bool wasOpen_ = false;
  float sinceUpgrade_ = 1.0f;  // seconds since the last upgrade started
};

}  // namespace game
