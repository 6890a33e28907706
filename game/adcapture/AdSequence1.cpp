#include "game/adcapture/AdSequence1.hpp"

namespace game {

void AdSequence1::OnKey(int index) {
  switch (index) {
    case 0:  // Q
      ShowUpgradeButton();
      break;
    case 1:  // W
      SelectParam(1);
      ClosePanel();
      break;
    default:  // E and R: nothing
      break;
  }
}

}  // namespace game
