#pragma once
// The template objects of the mine: what the pools and the block field
// instantiate, built as the editor's prefabs would be.
#include "engine/core/Template.hpp"
#include "engine/ui/Sprite.hpp"

namespace game {

class MineTemplates {
 public:
  // One flying loot icon: an image with its UI_MoveItemCont.
  static engine::Template MoveItemIcon();

  // The rounded backing of the counters; its texture is "mine_panel".
  static engine::SpriteRef PanelSprite();
};

}  // namespace game
