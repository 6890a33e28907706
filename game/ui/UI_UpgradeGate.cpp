#include "game/ui/UI_UpgradeGate.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"

namespace game {
namespace {

engine::Handle<UI_ItemCount> CounterOf(int itemIndex) {
  for (UI_ItemCount* counter : engine::FindObjectsOfType<UI_ItemCount>(true)) {
    if (counter->itemIndex == itemIndex) return counter;
  }
  engine::Log::Warning("upgrade gate: no counter for item ", itemIndex, "; it counts as empty");
  return nullptr;
}

int Held(const engine::Handle<UI_ItemCount>& counter) {
  const UI_ItemCount* c = counter.Get();
  return c != nullptr ? c->currentCount : 0;
}

}  // namespace

void UI_UpgradeGate::Awake() {
  if (!ui_UpgradeManager) ui_UpgradeManager = GetSceneObject().GetComponent<UI_UpgradeManager>();
  if (!itemCount_coin) itemCount_coin = CounterOf(1);
  if (!itemCount_red) itemCount_red = CounterOf(2);
  if (UI_UpgradeManager* panel = ui_UpgradeManager.Get()) {
    // Heard even while the panel is closed: an upgrade may land just after it closes.
    panel->ev_pickaxeChange.AddListener(this, [this](int index) { OnPickaxeChange(index); });
  } else {
    engine::Log::Error("upgrade gate: no upgrade panel to watch");
  }
}

bool UI_UpgradeGate::CanAfford() const {
  const UI_UpgradeManager* panel = ui_UpgradeManager.Get();
  if (panel == nullptr) return false;
  if (const UI_UpgradeProgress* rules = progress.Get()) return rules->CanAfford();
  return Held(itemCount_coin) >= panel->enhanceCost1 && Held(itemCount_red) >= panel->enhanceCost2;
}

void UI_UpgradeGate::OnEnable() {
  HoldHub();
  Refresh();
}

void UI_UpgradeGate::HoldHub() {
  // The mining loop stops while the player shops. Held every frame: a panel
  // opened as the scene starts would otherwise be overruled by the watcher
  // starting the loop on its first frame.
  UpdateManager* hub = UpdateManager::Inst();
  if (hub != nullptr && hub->IsUpdateReady()) hub->SetUpdateReady(false);
}

void UI_UpgradeGate::OnDisable() {
  if (UpdateManager* hub = UpdateManager::Inst()) hub->SetUpdateReady(true);
}

void UI_UpgradeGate::LateUpdate() {
  HoldHub();
  Refresh();
}

void UI_UpgradeGate::Refresh() {
  CustomButton* button = button_enhance.Get();
  if (button == nullptr) return;
  const bool afford = CanAfford();
  if (button->Interactable() != afford) button->SetInteractable(afford);
}

void UI_UpgradeGate::OnPickaxeChange(int pickaxeIndex) {
  GameWatcher* watcher = GameWatcher::Inst();
  if (watcher == nullptr || !watcher->so_debugGameParam) return;
  // A stronger pickaxe plays with its own parameter set, where there is one.
  if (watcher->so_debugGameParam->GetDebugGameParam(pickaxeIndex) != nullptr) {
    watcher->Set_SelectGameParam(pickaxeIndex);
  }
}

}  // namespace game
