#pragma once
// The second capture sequence, with more actions: Q and E show the upgrade
// button, W and R switch to parameter set 1 or 2, close the panel and resume
// the update hub, T drops a chest. A click on the button also pauses the hub
// while the panel is open. Starts with 157 coins, 15 red ore and one blue ore;
// upgrades step by 1.
#include <array>

#include "game/adcapture/AdSequenceBase.hpp"

namespace game {

class AdSequence2 : public AdSequenceBase {
 public:
  AdSequence2() { initialItemCount3 = 1; }

  void OnClick_UpgradeButton() override;

 protected:
  std::span<const engine::KeyCode> Keys() const override { return kKeys; }
  void OnKey(int index) override;
  int StartUpgradeAddCount() const override { return 1; }

 private:
  static constexpr std::array<engine::KeyCode, 5> kKeys = {engine::KeyCode::Q, engine::KeyCode::W,
                                                           engine::KeyCode::E, engine::KeyCode::R,
                                                           engine::KeyCode::T};
};

}  // namespace game
