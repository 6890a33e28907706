#pragma once
// What the two keyboard-driven capture sequences share: the links to the
// upgrade button and panel, the starting items, the first-frame routine, the
// key scan (at most one key a frame, the first of the sequence's keys in their
// order) and the button's show and hide.
//
// The button's show and hide are one tween slot: starting either replaces the
// one still running, so the two never stack on the button's scale. The
// button's own Zubkit look scales a child of the button, never the button.
#include <span>

#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/input/KeyCode.hpp"
#include "engine/tween/Tween.hpp"
#include "game/ui/UI_UpgradeManager.hpp"
#include "zubkit/buttons/ZubButton.hpp"

namespace game {

class AdSequenceBase : public engine::Component {
 public:
  // Seconds of the button's show and hide.
  static constexpr float kButtonTweenSeconds = 0.5f;
  // The wait before the starting items are handed out.
  static constexpr int kStartItemsDelayMs = 100;

  engine::Handle<engine::SceneObject> obj_upgradeButton;
  engine::Handle<Zubkit::ZubButton> button_upgrade;
  engine::Handle<UI_UpgradeManager> ui_UpgradeManager;
  int initialItemCount1 = 157;
  int initialItemCount2 = 15;
  int initialItemCount3 = 0;

  void Start() override;
  void Update() override;

  // The upgrade button was clicked: the panel opens and the button shrinks away.
  virtual void OnClick_UpgradeButton();

 protected:
  // The keys this sequence reads, in the order they win within one frame.
  virtual std::span<const engine::KeyCode> Keys() const = 0;
  // Runs the action of Keys()[index].
  virtual void OnKey(int index) = 0;
  // The step of the panel's upgrade count, set once the items are handed out.
  virtual int StartUpgradeAddCount() const = 0;

  // Scale to zero, activate, grow to one with an overshoot.
  void ShowUpgradeButton();
  // Shrinks the button to zero; it stays active.
  void HideUpgradeButton();
  // Set_SelectGameParam of the watcher.
  static void SelectParam(int index);
  void ClosePanel();
  static void SetUpdates(bool ready);

 private:
  engine::Task StartRoutine();

  engine::Tween buttonTween_;
};

}  // namespace game
