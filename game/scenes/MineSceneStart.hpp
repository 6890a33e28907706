#pragma once
// What the mine scene wires up on its first frame, once every manager has woken
// and the watcher has chosen the live parameters: the block field's spawn tick
// joins the update hub, and the field gets its first blocks.
#include "engine/core/Component.hpp"

namespace game {

class MineSceneStart : public engine::Component {
 public:
  // A chest in the middle of the field from the start: a first, bigger goal
  // that shows the player what breaking a block is worth.
  bool placeChest = true;

  void Start() override;
};

}  // namespace game
