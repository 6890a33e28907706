#include "game/ui/ItemData.hpp"

#include "engine/assets/JsonReader.hpp"
#include "game/ui/ItemIcons.hpp"

namespace game {

ItemData ItemData::Read(const engine::JsonReader& r) {
  ItemData d;
  // Item indices are small numbers named by the block table and the prices.
  d.itemIndex = r.Required<int>("itemIndex", {0, 9999});
  d.itemName = r.Optional<std::string>("itemName", "");
  // Names outside the icon library fail here, at the row's "icon".
  const std::vector<std::string_view>& names = ItemIcons::Names();
  d.icon = ItemIcons::Get(names[static_cast<std::size_t>(r.RequiredEnum("icon", names))]);
  return d;
}

}  // namespace game
