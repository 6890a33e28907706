#pragma once
// The template objects of the mine: what the pools and the block field
// instantiate, built as the editor's prefabs would be, and the rounded panel
// sprite of the counters.
#include <string>

#include "engine/core/Template.hpp"
#include "engine/ui/Sprite.hpp"
#include "game/field/BlockType.hpp"

namespace game {

class MineTemplates {
 public:
  // Uniform scale of the block models over their meshes: a block is a little
  // smaller than the default attack area, so a strike covers one block and
  // its neighbours where they crowd, and the field holds a crowd.
  static constexpr float kModelScale = 0.85f;

  // Registers every block template under BlockTemplateName(kind), so the block
  // table can name them. Call before loading SO_BlockData.
  static void RegisterBlocks();
  // "Block_" + the kind's name ("Block_Stone", "Block_TreasureChest", ...).
  static std::string BlockTemplateName(BlockType kind);
  static engine::Template Block(BlockType kind);

  // One pickaxe swing with the three models (0 wood, 1 iron, 2 crystal);
  // a parameter record's pickaxeModelIndex names one of them.
  static constexpr int kPickaxeModels = 3;
  static engine::Template PickaxeSwing();
  // One flying loot icon: an image with its UI_MoveItemCont.
  static engine::Template MoveItemIcon();

  // The rounded backing of the counters; its texture is named "mine_panel".
  static engine::SpriteRef PanelSprite();
};

}  // namespace game
