#pragma once
// The first capture sequence: Q shows the upgrade button, W switches to
// parameter set 1 and closes the panel; E and R are read but do nothing.
// Starts with 157 coins, 15 red ore and no blue ore; upgrades step by 2.
#include <array>

#include "game/adcapture/AdSequenceBase.hpp"

namespace game {

class AdSequence1 : public AdSequenceBase {
 public:
  AdSequence1() { initialItemCount3 = 0; }

 protected:
  std::span<const engine::KeyCode> Keys() const override { return kKeys; }
  void OnKey(int index) override;
  int StartUpgradeAddCount() const override { return 2; }

 private:
  // E and R are read and do nothing; T is not read.
  static constexpr std::array<engine::KeyCode, 4> kKeys = {engine::KeyCode::Q, engine::KeyCode::W,
                                                           engine::KeyCode::E, engine::KeyCode::R};
};

}  // namespace game
