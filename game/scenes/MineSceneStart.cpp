#include "game/scenes/MineSceneStart.hpp"

#include <algorithm>

#include "engine/async/AsyncScheduler.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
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
  // while menus are open. Bound to this component's life like any listener.
  hub->ev_Update.AddListener(this, [this] { OnHubUpdate(); });
  // Room for every routine the mine has waiting at once, laid in before play so
  // that no frame grows the scheduler's lists: 256 is many times the most any
  // one list held over long autoplay runs (no more than 16, the frame waits of
  // icon bursts, with 3,000 blocks on the field).
  GetWorld().Service<engine::AsyncScheduler>().Reserve(256);
  // The first fill: initialBlock blocks (no more than the cap), then the chest on top of them.
  int first = field->initialBlock();
  if (maxLivingBlocks > 0) first = std::min(first, maxLivingBlocks);
  field->CreateBlock(first);
  if (placeChest) field->CreateChest_CNT();
}

void MineSceneStart::OnHubUpdate() {
  SpawnTick();
  if (chestIntervalMax > 0.0f) ChestTick();
}

void MineSceneStart::SpawnTick() {
  BlockManager* field = BlockManager::Inst();
  if (field == nullptr) return;
  if (maxLivingBlocks <= 0) {
    field->OnUpdate();
    return;
  }
  // Full: the tick waits where it is and goes on once a block bursts.
  const int room = maxLivingBlocks - field->LivingCount() - field->PendingCount();
  if (room <= 0) return;
  field->timter += engine::Time::DeltaTime();
  if (field->timter < field->duration) return;
  field->duration = field->SetDuration();
  field->timter = 0.0f;
  field->CreateBlock(std::min(field->CreateCount(), room));
}

bool MineSceneStart::ChestOnField() const {
  const BlockManager* field = BlockManager::Inst();
  if (field == nullptr) return false;
  for (const engine::Handle<BlockCont>& h : field->list_block) {
    const BlockCont* block = h.Get();
    if (block != nullptr && block->blockType == BlockType::TreasureChest &&
        block->GetSceneObject().ActiveSelf()) {
      return true;
    }
  }
  return false;
}

void MineSceneStart::ChestTick() {
  // The wait starts when the last chest is gone, so chests never stack up.
  if (ChestOnField()) {
    chestTimer_ = -1.0f;
    return;
  }
  if (chestTimer_ < 0.0f) {
    chestTimer_ = 0.0f;
    chestWait_ = engine::Random::Range(chestIntervalMin, chestIntervalMax);
  }
  chestTimer_ += engine::Time::DeltaTime();
  if (chestTimer_ < chestWait_) return;
  chestTimer_ = 0.0f;
  if (BlockManager* field = BlockManager::Inst()) field->CreateChest_CNT();
}

}  // namespace game
