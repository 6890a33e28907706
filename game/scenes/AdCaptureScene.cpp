/*
 * Builds the two capture scenes on top of the ordinary mine. AddTo registers a builder for each,
 * and Build runs the mine's own builder in capture mode, finds its upgrade canvas and panel, then
 * adds a round upgrade button, the chosen sequence and the finger overlay. The order matters: the
 * canvas and panel exist only after the mine is built, and the sequence is handed pointers to the
 * finished button.
 */
#include "game/scenes/AdCaptureScene.hpp"

#include <memory>
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/adcapture/AdSequence1.hpp"
#include "game/adcapture/AdSequence2.hpp"
#include "game/scenes/Mine00001Scene.hpp"
#include "game/ui/PickaxeIcons.hpp"
#include "game/ui/UI_UpgradeManager.hpp"
#include "game/ui/UpgradePanelArt.hpp"
#include "zubkit/buttons/ZubButton.hpp"
#include "zubkit/buttons/ZubButtonSimpleScale.hpp"
#include "zubkit/buttons/ZubSoButtonScale.hpp"
#include "zubkit/flow/FingerOverlay.hpp"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

engine::RectTransform* Rect(SceneObject& parent, const char* name, Vector2 position, Vector2 size) {
  SceneObject* o = parent.GetWorld().CreateObject(name, &parent.GetTransform());
  auto* rect = o->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta(size);
  rect->SetAnchoredPosition(position);
  return rect;
}

// Raycasts are off so that a drawn piece never takes the touch meant for the button's root.
engine::Image* AddImage(SceneObject& o, engine::SpriteRef sprite, Color color) {
  auto* image = o.AddComponent<engine::Image>();
  image->SetSprite(std::move(sprite));
  image->SetColor(color);
  image->SetRaycastTarget(false);
  return image;
}

struct UpgradeButton {
  SceneObject* root = nullptr;
  Zubkit::ZubButton* button = nullptr;
};

// The round button at the bottom right, where the playable mine has its own.
// The root takes the touch and carries the ZubButton; everything drawn sits
// on the "Visual" child, which the press look scales.
UpgradeButton BuildUpgradeButton(SceneObject& canvas) {
  UpgradeButton out;
  engine::RectTransform* rect = Rect(canvas, "UpgradeButton", {-150.0f, 190.0f}, {230.0f, 230.0f});
  rect->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
  // Set again now that the anchors sit at the bottom right, so the offset counts from that corner:
  // 150 units left and 190 up.
  rect->SetAnchoredPosition({-150.0f, 190.0f});
  SceneObject& root = rect->GetSceneObject();
  // Invisible but still needed: this image is the touch surface, so unlike those from AddImage it
  // does not have its raycast target switched off.
  root.AddComponent<engine::Image>()->SetColor(Color::Clear());
  out.root = &root;

  SceneObject& visual = Rect(root, "Visual", {0.0f, 0.0f}, {230.0f, 230.0f})->GetSceneObject();
  AddImage(visual, UpgradePanelArt::Get("upgrade_round"), Color(0.98f, 0.74f, 0.24f, 1.0f));
  SceneObject& pick = Rect(visual, "Icon", {-4.0f, 12.0f}, {160.0f, 160.0f})->GetSceneObject();
  AddImage(pick, PickaxeIcons::Get("pickaxe_wood"), Color::White());
  // The green badge reuses the round sprite with another tint. It hangs from Visual, as the icon
  // and caption do, so that a press scales them all together.
  SceneObject& arrow = Rect(visual, "Arrow", {72.0f, 72.0f}, {76.0f, 76.0f})->GetSceneObject();
  AddImage(arrow, UpgradePanelArt::Get("upgrade_round"), Color(0.25f, 0.7f, 0.25f));
  SceneObject& up = Rect(arrow, "Up", {0.0f, 0.0f}, {50.0f, 50.0f})->GetSceneObject();
  AddImage(up, UpgradePanelArt::Get("upgrade_arrow"), Color::White());
  // With centred pivots the caption spans 95 to 161 units below the button's centre. It overlaps
  // the disc's lower edge at 115 and ends 29 units above the bottom of the canvas, which leaves
  // little room to move it down.
  SceneObject& tag = Rect(visual, "Caption", {0.0f, -128.0f}, {250.0f, 66.0f})->GetSceneObject();
  AddImage(tag, UpgradePanelArt::Get("upgrade_bar"), Color(0.1f, 0.07f, 0.07f, 0.88f));
  SceneObject& text = Rect(tag, "Text", {0.0f, 0.0f}, {250.0f, 66.0f})->GetSceneObject();
  auto* label = text.AddComponent<engine::Label>();
  label->SetText("UPGRADE");
  label->SetFontSize(42.0f);
  label->SetColor(Color(1.0f, 0.92f, 0.7f, 1.0f));
  label->SetRaycastTarget(false);

  out.button = root.AddComponent<Zubkit::ZubButton>();
  Zubkit::ZubButtonSimpleScale* look = out.button->AddSimpleScale();
  look->so = std::make_shared<const Zubkit::ZubSoButtonScale>(
      engine::Assets::LoadDataOrExit<Zubkit::ZubSoButtonScale>("ZubSoButtonScale_Default"));
  look->scaleChangeTransform = &visual;
  return out;
}

// Works by field name alone: a Sequence type needs these three fields, with no shared base class,
// and one that lacks any of them fails to compile.
template <class Sequence>
void AddSequence(engine::World& world, const UpgradeButton& button, UI_UpgradeManager* panel) {
  auto* sequence = world.CreateObject("AdSequence")->AddComponent<Sequence>();
  sequence->obj_upgradeButton = button.root;
  sequence->button_upgrade = button.button;
  sequence->ui_UpgradeManager = panel;
}

}  // namespace

void AdCaptureScene::AddTo(engine::SceneManager& scenes, const SceneOptions& options) {
  // Each builder captures options by value because it can run after this call returns, when the
  // caller's object, or the temporary made for the default argument, is gone.
  scenes.AddScene(std::string(kName1),
                  [options](engine::World& world) { Build(world, 1, options); });
  scenes.AddScene(std::string(kName2),
                  [options](engine::World& world) { Build(world, 2, options); });
}

void AdCaptureScene::Build(engine::World& world, int sequence, const SceneOptions& options) {
  // A copy, as the caller's options are const. capturePanel makes the mine leave out its
  // player-only parts, among them its own upgrade button, the first-run hint and PlayerSave, so a
  // capture run does not touch the player's save. The other options pass through unchanged.
  SceneOptions mine = options;
  mine.capturePanel = true;
  Mine00001Scene::Build(world, mine);

  SceneObject* canvas = world.Find("UpgradeCanvas");
  auto* panel = world.FindObjectOfType<UI_UpgradeManager>(true);
  // Both are looked up in the built world, the canvas by its name, so renaming "UpgradeCanvas" in
  // the mine ends up here. The mine itself stays built, without button, sequence or finger.
  if (canvas == nullptr || panel == nullptr) {
    engine::Log::Error("capture scene: the mine has no upgrade panel to drive");
    return;
  }
  const UpgradeButton button = BuildUpgradeButton(*canvas);
  // Under the panel, so the open panel covers it.
  button.root->GetTransform().SetAsFirstSibling();
  // Any number other than 1 gets the second sequence.
  if (sequence == 1) {
    AddSequence<AdSequence1>(world, button, panel);
  } else {
    AddSequence<AdSequence2>(world, button, panel);
  }
  // The finger over everything. The shipped global asset says Build, which
  // hides it; this run switches the loaded asset to Capture in memory.
  Zubkit::FingerOverlay::Options finger;
  finger.forceCapture = true;
  Zubkit::FingerOverlay::Build(world, finger);
}

}  // namespace game
