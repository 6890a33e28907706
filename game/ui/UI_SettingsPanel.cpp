/*
 * Builds the settings button and card in code and keeps the card's two switches in step with the
 * sound manager. BuildSettings creates the objects, hands them to the component and wires each
 * button to one of its methods. A press on a switch flips the sound manager's setting, and Refresh
 * then reads that setting back into the labels and colours. The panel keeps no on/off state of its
 * own, so what it shows comes from the sound manager.
 */
#include "game/ui/UI_SettingsPanel.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/sound/SoundManager.hpp"
#include "game/ui/UiBuild.hpp"
#include "game/ui/UpgradePanelArt.hpp"

namespace game {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

const Color kCard{0.16f, 0.12f, 0.11f, 0.97f};
const Color kOn{0.24f, 0.55f, 0.22f, 1.0f};
const Color kOff{0.36f, 0.33f, 0.32f, 1.0f};
const Color kText{0.98f, 0.96f, 0.92f, 1.0f};

using ui_build::AddImage;
using ui_build::Rect;

engine::Label* AddLabel(SceneObject& parent, Vector2 size, const char* text, float fontSize) {
  return ui_build::AddLabel(parent, "Text", {0.0f, 0.0f}, size, text, fontSize, kText);
}

CustomButton* MakeButton(SceneObject& o, engine::Image* face) {
  auto* button = o.AddComponent<CustomButton>();
  button->SetTargetGraphic(face);
  engine::ColorBlock colors;
  colors.pressedColor = Color(0.85f, 0.85f, 0.85f, 1.0f);
  button->SetColors(colors);
  return button;
}

// A wide switch on the card: its label says what it switches and how it stands.
CustomButton* Switch(SceneObject& card, const char* name, float y, engine::Label*& label) {
  SceneObject& o = Rect(card, name, {0.0f, y}, {640.0f, 150.0f})->GetSceneObject();
  CustomButton* button =
      MakeButton(o, AddImage(o, UpgradePanelArt::Get("upgrade_button"), kOn, true));
  // The label starts empty; Refresh writes its text once the panel is opened. It goes back through
  // the reference parameter because the return value is the button.
  label = AddLabel(o, {600.0f, 120.0f}, "", 60.0f);
  return button;
}

template <class F>
void OnClick(CustomButton* button, UI_SettingsPanel* panel, F f) {
  // The listener holds a handle, not the raw pointer, and looks it up at each click, so a click
  // after the panel is gone does nothing.
  const engine::Handle<UI_SettingsPanel> target(panel);
  button->OnClick().AddListener(button, [target, f] {
    if (UI_SettingsPanel* p = target.Get()) (p->*f)();
  });
}

}  // namespace

bool UI_SettingsPanel::IsOpen() const {
  const SceneObject* panel = obj_panel.Get();
  return panel != nullptr && panel->ActiveSelf();
}

void UI_SettingsPanel::Open() {
  if (SceneObject* panel = obj_panel.Get()) panel->SetActive(true);
  // Refreshed at once, so the card does not show old or empty labels until the next late update.
  Refresh();
}

void UI_SettingsPanel::Close() {
  if (SceneObject* panel = obj_panel.Get()) panel->SetActive(false);
}

void UI_SettingsPanel::ToggleMusic() {
  // The new state is the opposite of what the sound manager holds now, not of what the label says.
  // Without a sound manager nothing changes.
  if (SoundManager* sound = SoundManager::Inst()) sound->StateChange_BGM(!sound->setting_BGM);
  Refresh();
}

void UI_SettingsPanel::ToggleEffects() {
  if (SoundManager* sound = SoundManager::Inst()) sound->StateChange_SE(!sound->setting_SE);
  Refresh();
}

void UI_SettingsPanel::LateUpdate() {
  // Repeated each frame while open, so a setting changed elsewhere, such as by a restored save,
  // reaches the card without an event.
  if (IsOpen()) Refresh();
}

void UI_SettingsPanel::Refresh() {
  const SoundManager* sound = SoundManager::Inst();
  // With no sound manager both switches read OFF.
  const bool music = sound != nullptr && sound->setting_BGM;
  const bool effects = sound != nullptr && sound->setting_SE;
  auto show = [](engine::Label* label, CustomButton* button, const char* what, bool on) {
    const std::string text = std::string(what) + (on ? ": ON" : ": OFF");
    // The text is compared first because this runs every frame and the label seldom changes.
    if (label != nullptr && label->Text() != text) label->SetText(text);
    if (button != nullptr) {
      if (auto* face = dynamic_cast<engine::Image*>(button->TargetGraphic())) {
        face->SetColor(on ? kOn : kOff);
      }
    }
  };
  show(txt_music.Get(), musicButton.Get(), "MUSIC", music);
  show(txt_effects.Get(), effectsButton.Get(), "EFFECTS", effects);
}

UI_SettingsPanel* BuildSettings(SceneObject& canvas) {
  // The component sits on this root, which stays active; only the panel object below it is hidden.
  // The settings button is a child of the root too, so it remains on screen while the card is
  // closed.
  SceneObject& root = Rect(canvas, "Settings", {0.0f, 0.0f}, {0.0f, 0.0f})->GetSceneObject();
  auto* rootRect = root.GetComponent<engine::RectTransform>();
  rootRect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  auto* settings = root.AddComponent<UI_SettingsPanel>();

  // The button: bottom left, mirroring the upgrade badge, three bars on a dark disc.
  engine::RectTransform* open = Rect(root, "SettingsButton", {130.0f, 150.0f}, {150.0f, 150.0f});
  open->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
  // Given again after the anchors move to the bottom-left corner, so that 130 and 150 count from
  // that corner.
  open->SetAnchoredPosition({130.0f, 150.0f});
  SceneObject& openObject = open->GetSceneObject();
  CustomButton* openButton =
      MakeButton(openObject, AddImage(openObject, UpgradePanelArt::Get("upgrade_round"),
                                      Color(0.2f, 0.17f, 0.16f, 0.92f), true));
  settings->openButton = openButton;
  for (int i = 0; i < 3; ++i) {
    // The bars sit at y 26, 0 and -26; at 13 high, that leaves a gap of 13 between them.
    SceneObject& bar =
        Rect(openObject, "Bar", {0.0f, 26.0f - 26.0f * static_cast<float>(i)}, {76.0f, 13.0f})
            ->GetSceneObject();
    AddImage(bar, UpgradePanelArt::Get("upgrade_bar"), kText, false);
  }
  OnClick(openButton, settings, &UI_SettingsPanel::Open);

  // The card over a backdrop that takes every touch beside it and closes.
  engine::RectTransform* panel = Rect(root, "SettingsPanel", {0.0f, 0.0f}, {0.0f, 0.0f});
  panel->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  SceneObject& panelObject = panel->GetSceneObject();
  settings->obj_panel = &panelObject;
  engine::RectTransform* backdrop = Rect(panelObject, "Backdrop", {0.0f, 0.0f}, {0.0f, 0.0f});
  backdrop->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  SceneObject& backdropObject = backdrop->GetSceneObject();
  CustomButton* outside = MakeButton(
      backdropObject, AddImage(backdropObject, nullptr, Color(0.02f, 0.02f, 0.04f, 0.72f), true));
  OnClick(outside, settings, &UI_SettingsPanel::Close);

  SceneObject& card = Rect(panelObject, "Card", {0.0f, 0.0f}, {800.0f, 720.0f})->GetSceneObject();
  AddImage(card, UpgradePanelArt::Get("upgrade_card"), kCard, true);
  SceneObject& title = Rect(card, "Title", {0.0f, 270.0f}, {700.0f, 110.0f})->GetSceneObject();
  AddLabel(title, {700.0f, 110.0f}, "SETTINGS", 72.0f);
  engine::Label* music = nullptr;
  engine::Label* effects = nullptr;
  // The switches are 150 high, so centres at 95 and -85 span 20 to 170 and -160 to -10, a gap of
  // 30. The title above starts at 215 and the DONE button below ends at -195; keep these clear
  // when moving a row.
  CustomButton* musicButton = Switch(card, "Music", 95.0f, music);
  CustomButton* effectsButton = Switch(card, "Effects", -85.0f, effects);
  settings->musicButton = musicButton;
  settings->effectsButton = effectsButton;
  settings->txt_music = music;
  settings->txt_effects = effects;
  OnClick(musicButton, settings, &UI_SettingsPanel::ToggleMusic);
  OnClick(effectsButton, settings, &UI_SettingsPanel::ToggleEffects);

  SceneObject& done = Rect(card, "Done", {0.0f, -260.0f}, {420.0f, 130.0f})->GetSceneObject();
  CustomButton* closeButton =
      MakeButton(done, AddImage(done, UpgradePanelArt::Get("upgrade_button"),
                                Color(0.75f, 0.28f, 0.22f, 1.0f), true));
  settings->closeButton = closeButton;
  AddLabel(done, {400.0f, 110.0f}, "DONE", 60.0f);
  OnClick(closeButton, settings, &UI_SettingsPanel::Close);

  // Hidden last, once everything is built and wired, so the card starts closed and Open only has
  // to activate it.
  panelObject.SetActive(false);
  return settings;
}

}  // namespace game
