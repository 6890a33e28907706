#pragma once
// What the mine scene wires up on its first frame, once every manager has woken
// and the watcher has chosen the live parameters: the block field's spawn tick
// joins the update hub, and the field gets its first blocks. The playable
// scene also caps the field and brings chests back; both ride the hub, so they
// wait while menus are open.
#include "engine/core/Component.hpp"

namespace game {

class MineSceneStart : public engine::Component {
 public:
  // A chest in the middle of the field from the start: a first, bigger goal
  // that shows the player what breaking a block is worth.
  bool placeChest = true;
  // Living blocks at most; spawn ticks skip while the field holds this many
  // and a tick never spawns past it. Zero leaves the field uncapped.
  int maxLivingBlocks = 0;
  // Seconds, drawn between the two, from a chest's burst to the next chest.
  // Zero for both: one chest a run.
  float chestIntervalMin = 0.0f;
  float chestIntervalMax = 0.0f;

  void Start() override;

 private:
  void OnHubUpdate();
  void SpawnTick();
  void ChestTick();
  bool ChestOnField() const;

  float chestTimer_ = -1.0f;  // below zero: a chest is out, or none was seen gone yet
  float chestWait_ = 0.0f;
};

}  // namespace game
