#include "game/field/BlockData.hpp"

#include <array>
#include <utility>

#include "game/field/TemplateRegistry.hpp"

namespace game {
namespace {

constexpr std::array<std::pair<BlockType, std::string_view>, 7> kNames{{
    {BlockType::Stone, "Stone"},
    {BlockType::Stone_Gold, "Stone_Gold"},
    {BlockType::Gold, "Gold"},
    {BlockType::Red, "Red"},
    {BlockType::Blue, "Blue"},
    {BlockType::Green, "Green"},
    {BlockType::TreasureChest, "TreasureChest"},
}};

[[noreturn]] void FailAt(const engine::JsonReader& r, std::string_view key,
                         const std::string& what) {
  throw engine::AssetError(r.File() + ": " + r.Path() + "/" + std::string(key) + ": " + what);
}

}  // namespace

std::string_view BlockTypeName(BlockType type) {
  for (const auto& [t, name] : kNames) {
    if (t == type) return name;
  }
  return {};
}

std::optional<BlockType> BlockTypeFromName(std::string_view name) {
  for (const auto& [t, n] : kNames) {
    if (n == name) return t;
  }
  return std::nullopt;
}

BlockData BlockData::Read(const engine::JsonReader& r) {
  BlockData d;
  d.blockName = r.Required<std::string>("blockName");

  const std::string templateName = r.Required<std::string>("blockTemplate");
  const engine::Template* tmpl = TemplateRegistry::Find(templateName);
  if (tmpl == nullptr || !*tmpl)
    FailAt(r, "blockTemplate", "unknown template '" + templateName + "'");
  d.blockTemplate = *tmpl;

  const std::string typeName = r.Required<std::string>("blockType");
  const std::optional<BlockType> type = BlockTypeFromName(typeName);
  if (!type) {
    std::string list;
    for (const auto& [t, n] : kNames) list += (list.empty() ? "" : ", ") + std::string(n);
    FailAt(r, "blockType", "unknown value '" + typeName + "' (expected one of: " + list + ")");
  }
  d.blockType = *type;

  // Percent weights: the rates of a table total 100.
  d.rate = r.Required<int>("rate", {0, 100});
  // At least 1, or a block is born dead; a million hits is past any tuning and
  // keeps HP - damage far from the top of an int.
  d.maxHP = r.Required<int>("maxHP", {1, 1000000});
  // A row of the item table (checked against it by GameAssets).
  d.itemIndex = r.Required<int>("itemIndex", {0, 9999});
  // Icons launched per burst; the chest's 25 is the most the shipped table gives.
  d.itemCount = r.Required<int>("itemCount", {0, 1000});
  return d;
}

}  // namespace game
