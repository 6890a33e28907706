/*
 * Drives one bar of the upgrade panel. paramValue is the state behind it: a pickaxe's row sets it,
 * each enhance adds to it, and ShowValue copies it to the image before the sparks are placed.
 */
#include "game/ui/UI_UpgradeParamUnit.hpp"

#include "engine/ui/RectTransform.hpp"
#include "game/ui/SO_PickaxeParam.hpp"

namespace game {

const char* UI_UpgradeParamUnit::ParamCaption(UpgradeParamType type) {
  switch (type) {
    case UpgradeParamType::Speed:
      return "SPEED";
    case UpgradeParamType::Power:
      return "POWER";
    case UpgradeParamType::AreaSize:
      return "AREA SIZE";
  }
  // Reached only by a value outside the three cases above.
  return "";
}

void UI_UpgradeParamUnit::OnValidate() {
  if (engine::Label* caption = txt_paramName.Get()) caption->SetText(ParamCaption(paramType));
}

void UI_UpgradeParamUnit::Awake() { OnValidate(); }

void UI_UpgradeParamUnit::Init(const PickaxeData& _data) { Set_ParamData(_data); }

void UI_UpgradeParamUnit::Set_Enhance() {
  // The gain lasts until the next Set_ParamData overwrites it: 0.5 becomes 0.6, then 0.7, then the
  // new row's value.
  paramValue += paramValue_enhanceDelta;
  ShowValue();
  RestartEffect();
}

void UI_UpgradeParamUnit::Set_Upgrade(float /*_baseValue*/, const PickaxeData& _data) {
  Set_ParamData(_data);
  RestartEffect();
}

void UI_UpgradeParamUnit::Set_ParamData(const PickaxeData& _data) {
  paramValue = SO_PickaxeParam::ParamOf(_data, paramType);
  ShowValue();
}

void UI_UpgradeParamUnit::ShowValue() {
  if (engine::Image* bar = image_slider.Get()) bar->SetFillAmount(paramValue);
}

void UI_UpgradeParamUnit::RestartEffect() {
  engine::ParticleSystem* eff = eff_upgrade.Get();
  if (eff == nullptr) return;
  // The sparks fly where the bar now ends, so the eye follows the gain.
  const engine::Image* bar = image_slider.Get();
  const engine::RectTransform* rect = bar != nullptr ? bar->GetRectTransform() : nullptr;
  // Without a bar the effect still plays, wherever it already is.
  if (rect != nullptr) {
    const engine::Rect r = rect->WorldRect();
    engine::Transform& t = eff->GetTransform();
    // A bar from x 100, 200 wide and filled to 0.6, puts the sparks at 220. Depth is kept.
    t.SetPosition({r.xMin() + r.width * bar->FillAmount(), r.center().y, t.Position().z});
  }
  if (eff->IsPlaying()) eff->Stop();
  eff->Play();
}

}  // namespace game
