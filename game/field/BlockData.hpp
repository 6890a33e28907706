#pragma once
// One block kind of the block table.
#include <string>

#include "engine/assets/JsonReader.hpp"
#include "engine/core/Template.hpp"
#include "game/field/BlockType.hpp"

namespace game {

struct BlockData {
  std::string blockName;
  // What is instantiated for this kind; its root carries a BlockCont.
  engine::Template blockTemplate;
  BlockType blockType = BlockType::Stone;
  int rate = 0;  // percent weight of the random kind draw
  int maxHP = 3;
  int itemIndex = 0;
  int itemCount = 0;

  // {"blockName": "Stone", "blockTemplate": "Block_Stone", "blockType": "Stone",
  //  "rate": 50, "maxHP": 3, "itemIndex": 1, "itemCount": 3}
  // The template is looked up in TemplateRegistry; an unknown name is an error.
  static BlockData Read(const engine::JsonReader& r);
};

}  // namespace game
