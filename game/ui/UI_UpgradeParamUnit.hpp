#pragma once
// One parameter bar of the upgrade panel: a caption and a filled bar showing
// the current pickaxe's value of one parameter, nudged up by each enhance and
// reset to the next pickaxe's base on an upgrade.
#include "engine/core/Component.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/ui/PickaxeData.hpp"
#include "game/ui/UpgradeParamType.hpp"

namespace game {

class UI_UpgradeParamUnit : public engine::Component {
 public:
  UpgradeParamType paramType = UpgradeParamType::Speed;
  engine::Handle<engine::Label> txt_paramName;         // caption
  engine::Handle<engine::Image> image_slider;          // filled bar: fill amount = paramValue
  engine::Handle<engine::ParticleSystem> eff_upgrade;  // played when the bar changes
  float paramValue = 0.0f;                             // current fill (0..1 expected)
  float paramValue_enhanceDelta = 0.1f;                // fill added per enhance

  // "SPEED", "POWER", "AREA SIZE"; empty for any other value.
  static const char* ParamCaption(UpgradeParamType type);

  void Init(const PickaxeData& _data);
  void Set_Enhance();
  // `_baseValue` is not used: the bar takes the new row's own value.
  void Set_Upgrade(float _baseValue, const PickaxeData& _data);

  // Called when the scene's builder has set the fields, as an editor would on
  // each edit: the caption follows paramType. Awake applies it too.
  void OnValidate();
  void Awake() override;

 private:
  void Set_ParamData(const PickaxeData& _data);
  void ShowValue();
  void RestartEffect();
};

}  // namespace game
