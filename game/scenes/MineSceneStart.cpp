#include "game/scenes/MineSceneStart.hpp"

#include "engine/core/Log.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/BlockManager.hpp"

namespace game {

void MineSceneStart::Start() {
  BlockManager* field = BlockManager::Inst();
  UpdateManager* hub = UpdateManager::Inst();
  if (field == nullptr || hub == nullptr) {
    engine::Log::Error("MineSceneStart: the scene has no ",
                       field == nullptr ? "block field" : "update hub");
    return;
  }
  // The block field's timer is written for the hub but nothing in the field
  // registers it: the scene does, so blocks keep coming and stop with the hub
  // while menus are open. Bound to the manager's life like any listener.
  engine::Handle<BlockManager> manager(field);
  hub->ev_Update.AddListener(field, [manager] {
    if (BlockManager* m = manager.Get()) m->OnUpdate();
  });
  // The first fill: initialBlock blocks, then the chest on top of them.
  field->CreateBlock(field->initialBlock());
  if (placeChest) field->CreateChest_CNT();
}

}  // namespace game
