#pragma once
// The pickaxe table: every pickaxe the upgrade panel can lead to, by number.
#include <vector>

#include "game/ui/PickaxeData.hpp"
#include "game/ui/UpgradeParamType.hpp"

namespace game {

struct SO_PickaxeParam {
  std::vector<PickaxeData> itemData;

  // First row, in order, whose itemIndex matches, or null.
  const PickaxeData* GetPickaxeData(int _itemIndex) const;
  // That row's base value of a parameter; 0 without a row or for an unknown parameter.
  float GetPickaxeParam(int _itemIndex, UpgradeParamType _paramType) const;
  // The same, from a row at hand.
  static float ParamOf(const PickaxeData& data, UpgradeParamType _paramType);

  static SO_PickaxeParam Read(const engine::JsonReader& r);
};

}  // namespace game
