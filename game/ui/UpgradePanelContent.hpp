#pragma once
// The upgrade panel as scene content, for the scene builder to place on a
// canvas: the panel (hidden until opened) with its card, pickaxe showcase,
// the three bars, the enhance button with its price tags and a close button;
// and, optionally, a round upgrade button at the bottom right that opens it.
//
//   SceneObject* canvas = BuildCanvas(world, "UpgradeCanvas", 5);  // above the HUD
//   auto so = std::make_shared<const SO_PickaxeParam>(
//       engine::Assets::LoadDataOrExit<SO_PickaxeParam>("SO_PickaxeParam"));
//   UpgradePanel panel = BuildUpgradePanel(*canvas, so);
//   // panel.manager->Init() opens it, as the upgrade button does.
//
// Its sprites come from PickaxeIcons, UpgradePanelArt and ItemIcons; their
// textures are looked up by name, like every UI sprite.
#include <memory>

#include "game/ui/CustomButton.hpp"
#include "game/ui/SO_PickaxeParam.hpp"
#include "game/ui/UI_UpgradeGate.hpp"
#include "game/ui/UI_UpgradeManager.hpp"

namespace engine {
class RectTransform;
class SceneObject;
}

namespace game {

struct UpgradePanelOptions {
  // The playable scene's rules (UI_UpgradeGate): pay only what the counters
  // hold, a parameter set per pickaxe, the mining loop paused while open.
  // Off for capture builds, where the panel is driven by the sequences.
  bool playableGate = true;
  // The on-screen button that opens the panel.
  bool upgradeButton = true;
  // Canvas units at the top the backdrop leaves clear, so the counters stay
  // readable while the player shops.
  float topInset = 200.0f;
};

struct UpgradePanel {
  UI_UpgradeManager* manager = nullptr;  // on the panel's root, which starts hidden
  UI_UpgradeGate* gate = nullptr;        // null without playableGate
  CustomButton* enhanceButton = nullptr;
  CustomButton* closeButton = nullptr;
  CustomButton* upgradeButton = nullptr;        // null without upgradeButton
  engine::SceneObject* upgradeArrow = nullptr;  // the badge's "can buy" arrow
  engine::RectTransform* backdrop = nullptr;    // stretched over the canvas below the top inset
  engine::RectTransform* card = nullptr;        // centred on the canvas
};

// Builds under `canvas` (a canvas's object, or any object under one). Call
// while building the scene.
UpgradePanel BuildUpgradePanel(engine::SceneObject& canvas,
                               std::shared_ptr<const SO_PickaxeParam> so_pickaxe,
                               const UpgradePanelOptions& options = {});

}  // namespace game
