/*
 * Polls both keys every frame, but only while the panel exists and is active in the hierarchy;
 * otherwise a press is ignored.
 */
#include "game/ui/UI_PanelBackKey.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/input/Input.hpp"

namespace game {

void UI_PanelBackKey::Update() {
  UI_UpgradeManager* panel = ui_UpgradeManager.Get();
  if (panel == nullptr || !panel->GetSceneObject().ActiveInHierarchy()) return;
  if (engine::Input::KeyDown(engine::KeyCode::Escape) ||
      engine::Input::KeyDown(engine::KeyCode::Back)) {
    panel->Close();
  }
}

}  // namespace game
