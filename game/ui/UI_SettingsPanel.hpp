#pragma once
// The settings card: music and effects switches through the sound manager
// (StateChange_BGM / StateChange_SE), opened by the settings button and
// closed by its own button or a tap beside the card. The switches are what
// the sound manager holds, so a restored save shows through here too.
#include "engine/core/Component.hpp"
#include "engine/ui/Label.hpp"
#include "game/ui/CustomButton.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class UI_SettingsPanel : public engine::Component {
 public:
  engine::Handle<engine::SceneObject> obj_panel;  // the backdrop and card; hidden while closed
  engine::Handle<engine::Label> txt_music;
  engine::Handle<engine::Label> txt_effects;
  engine::Handle<CustomButton> openButton;  // set by BuildSettings
  engine::Handle<CustomButton> musicButton;
  engine::Handle<CustomButton> effectsButton;
  engine::Handle<CustomButton> closeButton;

  bool IsOpen() const;
  void Open();
  void Close();
  void ToggleMusic();
  void ToggleEffects();

  void LateUpdate() override;

 private:
  void Refresh();
};

// Builds the settings button (bottom left) and its card under `canvas`.
UI_SettingsPanel* BuildSettings(engine::SceneObject& canvas);

}  // namespace game
