/*
 * Maps key positions to the shared actions; a button click pauses the hub until W or R resumes it.
 */
#include "game/adcapture/AdSequence2.hpp"

#include "game/field/BlockManager.hpp"

namespace game {

void AdSequence2::OnKey(int index) {
  switch (index) {
    case 0:  // Q
    case 2:  // E
      ShowUpgradeButton();
      break;
    case 1:  // W
    case 3:  // R
      // Index 1 picks set 1, index 3 picks set 2.
      SelectParam(index == 1 ? 1 : 2);
      ClosePanel();
      SetUpdates(true);
      break;
    case 4:  // T
      if (BlockManager* field = BlockManager::Inst()) field->CreateChest_CNT();
      break;
    default:
      break;
  }
}

void AdSequence2::OnClick_UpgradeButton() {
  AdSequenceBase::OnClick_UpgradeButton();
  SetUpdates(false);
}

}  // namespace game
