#pragma once
#include <optional>
#include <string_view>

namespace game {

// Block kinds. The chest sits apart at 100 so new ore kinds can follow Green.
enum class BlockType {
  Stone = 0,
  Stone_Gold = 1,
  Gold = 2,
  Red = 3,
  Blue = 4,
  Green = 5,
  TreasureChest = 100,
};

// The names the data assets use, exactly as the enumerators are spelled.
std::string_view BlockTypeName(BlockType type);
std::optional<BlockType> BlockTypeFromName(std::string_view name);

}  // namespace game
