/*
 * Drives a capture sequence: the start routine prepares the button, waits, then sends the starting
 * items as events and sets the panel's step, while Update turns key presses into OnKey calls that
 * subclasses answer with the helpers here. Handles and singletons are looked up at each use and
 * skipped when null, so a missing link drops only its own action.
 */
#include "game/adcapture/AdSequenceBase.hpp"

#include "engine/async/Async.hpp"
#include "engine/core/Log.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/KeyCodeNames.hpp"
#include "engine/tween/Ease.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"

namespace game {

void AdSequenceBase::Start() { engine::Async::Run(*this, StartRoutine()); }

engine::Task AdSequenceBase::StartRoutine() {
  if (engine::SceneObject* button = obj_upgradeButton.Get()) button->SetActive(false);
  // Owned by this component: a click after the sequence is gone calls nothing.
  if (Zubkit::ZubButton* button = button_upgrade.Get()) {
    button->onClick.AddListener(this, [this] { OnClick_UpgradeButton(); });
  }
  // Update already scans keys during this wait, so a key's action can run before the starting
  // items arrive.
  co_await engine::Async::Delay(kStartItemsDelayMs);
  if (GameWatcher* watcher = GameWatcher::Inst()) {
    GameEvent& events = watcher->gameEvent;
    events.ev_ItemCountMod.Invoke(1, initialItemCount1);
    events.ev_ItemCountMod.Invoke(2, initialItemCount2);
    events.ev_ItemCountMod.Invoke(3, initialItemCount3);
  } else {
    engine::Log::Error("ad sequence: no game watcher to hand out the starting items");
  }
  if (UI_UpgradeManager* panel = ui_UpgradeManager.Get()) {
    panel->UpgradeAddCount(StartUpgradeAddCount());
  }
}

void AdSequenceBase::Update() {
  const std::span<const engine::KeyCode> keys = Keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (engine::Input::KeyDown(keys[i])) {
      GameTrace::Emit("adKey", {{"key", engine::KeyCodeName(keys[i])}});
      // Passes the position in Keys(), not the key code, so reordering a subclass's array also
      // changes which OnKey case each key runs.
      OnKey(static_cast<int>(i));
      return;
    }
  }
}

void AdSequenceBase::OnClick_UpgradeButton() {
  GameTrace::Emit("adClick");
  if (UI_UpgradeManager* panel = ui_UpgradeManager.Get()) panel->Init();
  HideUpgradeButton();
}

void AdSequenceBase::ShowUpgradeButton() {
  engine::SceneObject* button = obj_upgradeButton.Get();
  if (button == nullptr) return;
  // Stops a running hide first; otherwise it would keep writing the scale that the show now
  // animates.
  buttonTween_.Kill();
  engine::Transform& tr = button->GetTransform();
  // Zeroed before activation so the button does not appear at its old size.
  tr.SetLocalScale(engine::vec3::zero);
  button->SetActive(true);
  buttonTween_ =
      engine::Tweens::Scale(tr, 1.0f, kButtonTweenSeconds).SetEase(engine::Ease::OutBack);
}

void AdSequenceBase::HideUpgradeButton() {
  engine::SceneObject* button = obj_upgradeButton.Get();
  if (button == nullptr) return;
  buttonTween_.Kill();
  // InBack swells the button slightly before it shrinks.
  buttonTween_ = engine::Tweens::Scale(button->GetTransform(), 0.0f, kButtonTweenSeconds)
                     .SetEase(engine::Ease::InBack);
}

void AdSequenceBase::SelectParam(int index) {
  if (GameWatcher* watcher = GameWatcher::Inst()) watcher->Set_SelectGameParam(index);
}

void AdSequenceBase::ClosePanel() {
  if (UI_UpgradeManager* panel = ui_UpgradeManager.Get()) panel->Close();
}

void AdSequenceBase::SetUpdates(bool ready) {
  if (UpdateManager* hub = UpdateManager::Inst()) hub->SetUpdateReady(ready);
}

}  // namespace game
