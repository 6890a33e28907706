#include "zubkit/flow/FingerUI.hpp"

namespace Zubkit {

void FingerUI::FadeOut() {
  if (!Enabled()) return;
  SetEnabled(false);
}

}  // namespace Zubkit
