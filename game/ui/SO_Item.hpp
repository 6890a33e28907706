#pragma once
// The item catalogue: name and icon of every loot kind, by item index.
#include <vector>

#include "game/ui/ItemData.hpp"

namespace game {

struct SO_Item {
  std::vector<ItemData> itemData;

  // First row, in order, whose itemIndex matches, or null.
  const ItemData* GetItemData(int _itemIndex) const;

  static SO_Item Read(const engine::JsonReader& r);
};

}  // namespace game
