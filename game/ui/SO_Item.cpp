#include "game/ui/SO_Item.hpp"

#include "engine/assets/JsonReader.hpp"

namespace game {

const ItemData* SO_Item::GetItemData(int _itemIndex) const {
  for (const ItemData& d : itemData) {
    if (d.itemIndex == _itemIndex) return &d;
  }
  return nullptr;
}

SO_Item SO_Item::Read(const engine::JsonReader& r) {
  SO_Item so;
  so.itemData = r.Array<ItemData>("itemData", &ItemData::Read);
  // Loot, counters and prices all name items: a catalogue without one is a broken file.
  if (so.itemData.empty()) r.FailAt("itemData", "needs at least one item");
  return so;
}

}  // namespace game
