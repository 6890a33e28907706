/*
 * Recolours the panel's two price labels each late update by comparing the gate's item counters
 * with the panel's current costs; a missing counter counts as zero, so a price of zero still reads
 * as affordable.
 */
#include "game/ui/UI_PriceMark.hpp"

namespace game {
namespace {

int Held(const engine::Handle<UI_ItemCount>& counter) {
  const UI_ItemCount* c = counter.Get();
  return c != nullptr ? c->currentCount : 0;
}

void Mark(engine::Label* label, bool enough, const engine::Color& yes, const engine::Color& no) {
  if (label == nullptr) return;
  const engine::Color& want = enough ? yes : no;
  // Written only on a change, so a settled label is left alone.
  if (label->GetColor() != want) label->SetColor(want);
}

}  // namespace

void UI_PriceMark::LateUpdate() {
  const UI_UpgradeGate* g = gate.Get();
  if (g == nullptr) return;
  UI_UpgradeManager* panel = g->ui_UpgradeManager.Get();
  if (panel == nullptr) return;
  Mark(panel->tmp_itemcount.Get(), Held(g->itemCount_coin) >= panel->enhanceCost1, affordable,
       shortColor);
  Mark(panel->tmp_itemcount2.Get(), Held(g->itemCount_red) >= panel->enhanceCost2, affordable,
       shortColor);
}

}  // namespace game
