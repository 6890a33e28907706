#include "game/ui/SO_PickaxeParam.hpp"

#include "engine/assets/JsonReader.hpp"

namespace game {

const PickaxeData* SO_PickaxeParam::GetPickaxeData(int _itemIndex) const {
  for (const PickaxeData& d : itemData) {
    if (d.itemIndex == _itemIndex) return &d;
  }
  return nullptr;
}

float SO_PickaxeParam::ParamOf(const PickaxeData& data, UpgradeParamType _paramType) {
  // The row keeps power first, the enumeration counts speed first.
  switch (_paramType) {
    case UpgradeParamType::Speed:
      return data.param_base_speed;
    case UpgradeParamType::Power:
      return data.param_base_pwr;
    case UpgradeParamType::AreaSize:
      return data.param_base_areaSize;
  }
  return 0.0f;
}

float SO_PickaxeParam::GetPickaxeParam(int _itemIndex, UpgradeParamType _paramType) const {
  const PickaxeData* data = GetPickaxeData(_itemIndex);
  return data != nullptr ? ParamOf(*data, _paramType) : 0.0f;
}

SO_PickaxeParam SO_PickaxeParam::Read(const engine::JsonReader& r) {
  SO_PickaxeParam so;
  so.itemData = r.Array<PickaxeData>("itemData", &PickaxeData::Read);
  // The panel always shows a pickaxe: without one it has nothing to show.
  if (so.itemData.empty()) r.FailAt("itemData", "needs at least one pickaxe");
  return so;
}

}  // namespace game
