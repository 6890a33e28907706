/*
 * Shows the arrow while the gate reports the price as affordable, and hides it without a gate.
 */
#include "game/ui/UI_UpgradeBadge.hpp"

namespace game {

void UI_UpgradeBadge::LateUpdate() {
  engine::SceneObject* arrow = obj_arrow.Get();
  if (arrow == nullptr) return;
  const UI_UpgradeGate* g = gate.Get();
  const bool show = g != nullptr && g->CanAfford();
  if (arrow->ActiveSelf() != show) arrow->SetActive(show);
}

}  // namespace game
