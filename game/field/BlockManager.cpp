/*
 * Keeps the field stocked with blocks drawn from the block table. A spawn tick asks for a batch,
 * which goes into a capped queue; the queue is worked off a few blocks per frame, in the tick
 * itself and then in later Update calls. Each spawn draws a kind, reuses a hidden block of that
 * kind or instantiates one, places it and starts its life with Init. The block list serves as
 * pool, head count and spacing map at once: a block whose object is inactive is free for reuse.
 * The chest takes a separate path past queue and cap.
 */
#include "game/field/BlockManager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "game/core/GameTrace.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/UpdateManager.hpp"

namespace game {

int BlockManager::initialBlock() const { return GameWatcher::LiveGameParam().initialBlock; }

int BlockManager::CreateCount() const {
  const DebugGameParam& p = GameWatcher::LiveGameParam();
  return engine::Random::Range(p.blockCreateCount_min, p.blockCreateCount_max);
}

// The result holds until the next tick, so changed parameters show from the following draw on.
float BlockManager::SetDuration() const {
  const DebugGameParam& p = GameWatcher::LiveGameParam();
  const float drawn = engine::Random::Range(p.blockDuration_min, p.blockDuration_max);
  // Written so that NaN takes the floor too.
  return drawn >= kMinSpawnInterval ? drawn : kMinSpawnInterval;
}

void BlockManager::Awake() {
  if (inst_) {
    engine::Destroy(this);
    return;
  }
  inst_ = this;
}

// At most one batch per call: the timer restarts from zero and drops any overshoot. With a
// duration of 1 s, a step of 2.5 s gives one batch, not two.
void BlockManager::OnUpdate() {
  timter += engine::Time::DeltaTime();
  if (timter >= duration) {
    duration = SetDuration();
    timter = 0.0f;
    CreateBlock(CreateCount());
  }
}

void BlockManager::Update() {
  // Queued blocks keep to the hub like the spawn tick: none while a menu or
  // the level's end holds the game.
  const UpdateManager* hub = UpdateManager::Inst();
  // With no hub in the world the queue still drains.
  if (pending_ > 0 && (hub == nullptr || hub->IsUpdateReady())) SpawnPending();
}

void BlockManager::CreateBlock(int _count) {
  if (_count < 1) return;
  // Queued blocks count as if already shown. With a cap of 100, 90 shown and 6 queued, a request
  // for 10 adds 4 and the rest is dropped. The chest ignores the cap, so the difference can fall
  // below zero.
  const int room = std::max(0, kMaxShownBlocks - ShownCount() - pending_);
  pending_ += std::min(_count, room);
  SpawnPending();
}

void BlockManager::SpawnPending() {
  const int frame = engine::Time::FrameCount();
  // The budget belongs to the frame, not to the call: a tick and Update in the same frame share
  // it.
  if (frame != spawnFrame_) {
    spawnFrame_ = frame;
    spawnedThisFrame_ = 0;
  }
  while (pending_ > 0 && spawnedThisFrame_ < kSpawnsPerFrame) {
    // Taken off before the attempt, so a spawn that fails is given up instead of being retried
    // forever.
    --pending_;
    ++spawnedThisFrame_;
    SpawnOne();
  }
}

void BlockManager::SpawnOne() {
  BlockCont* block = Get_Block();
  if (block == nullptr) return;
  engine::Transform& t = block->GetTransform();
  t.SetLocalPosition(Get_BlockPosition());
  t.SetLocalEulerAngles({0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f});
  // Must come before Init, which reads this scale as the size to pop in to.
  t.SetLocalScale(engine::vec3::one * engine::Random::Range(0.85f, 1.15f));
  block->Init();
  GameTrace::Emit("spawn",
                  {{"block", block->BlockId()}, {"kind", static_cast<int>(block->BlockType())}});
}

// Includes burst blocks, whose objects stay active until their loot is handed over about a second
// later.
int BlockManager::ShownCount() const {
  int n = 0;
  for (const engine::Handle<BlockCont>& h : list_block) {
    const BlockCont* block = h.Get();
    if (block != nullptr && block->GetSceneObject().ActiveSelf()) ++n;
  }
  return n;
}

BlockCont* BlockManager::FindFree(game::BlockType type) const {
  for (const engine::Handle<BlockCont>& h : list_block) {
    BlockCont* block = h.Get();
    if (block != nullptr && block->blockType == type && !block->GetSceneObject().ActiveSelf()) {
      return block;
    }
  }
  return nullptr;
}

// The new block joins the list with its table values, but the caller still has to place it and
// call Init.
BlockCont* BlockManager::Create(const BlockData& data) {
  if (!data.blockTemplate) {
    engine::Log::Error("block kind '", data.blockName, "' has no template");
    return nullptr;
  }
  engine::SceneObject* container = blockContainer.Get();
  engine::SceneObject* made =
      engine::Instantiate(data.blockTemplate, container ? &container->GetTransform() : nullptr);
  BlockCont* block = made->GetComponent<BlockCont>();
  if (block == nullptr) {
    // Left in place it would pile up, one more on every draw of this kind.
    engine::Log::Error("block template '", data.blockTemplate.name, "' has no BlockCont");
    engine::Destroy(made);
    return nullptr;
  }
  if (block->blockType != data.blockType) {
    // Reuse matches on the block's own kind: a mismatch would never be reused.
    // Said once per template: every block made from it has the same fault.
    if (mismatchTold_.insert(data.blockTemplate.name).second) {
      engine::Log::Warning("block template '", data.blockTemplate.name, "' is set up as kind ",
                           BlockTypeName(block->blockType), " but listed as ",
                           BlockTypeName(data.blockType),
                           "; taking the listed kind for every block made from it");
    }
    block->blockType = data.blockType;
  }
  block->InitialSet(data);
  list_block.emplace_back(block);
  return block;
}

BlockCont* BlockManager::Get_Block() {
  const BlockData* data = so_blockData ? so_blockData->GetBlock_Random() : nullptr;
  if (data == nullptr) {
    engine::Log::Error("BlockManager: no block kind drawn (no block table, or rates below 100)");
    return nullptr;
  }
  // A reused block keeps the hit points and loot it was made with.
  if (BlockCont* free = FindFree(data->blockType)) return free;
  return Create(*data);
}

// Best of up to eight draws, ending early once one is clear enough. With a spacing of 1.0 and
// clearances of 0.4, 0.7, 0.6 and 1.2, the fourth is taken; if none reaches 1.0, the widest wins,
// so a crowded field still gets its block.
engine::Vector3 BlockManager::Get_BlockPosition() const {
  if (minSpacing <= 0.0f) return DrawSpot();
  constexpr int kTries = 8;
  engine::Vector3 best = DrawSpot();
  float bestClearance = Clearance(best);
  for (int i = 1; i < kTries && bestClearance < minSpacing; ++i) {
    const engine::Vector3 spot = DrawSpot();
    const float clearance = Clearance(spot);
    if (clearance > bestClearance) {
      best = spot;
      bestClearance = clearance;
    }
  }
  return best;
}

// Flat distance to the nearest shown block, height ignored. An empty field gives the largest
// float, so the first draw passes.
float BlockManager::Clearance(engine::Vector3 spot) const {
  float nearest = std::numeric_limits<float>::max();
  for (const engine::Handle<BlockCont>& h : list_block) {
    const BlockCont* block = h.Get();
    if (block == nullptr || !block->GetSceneObject().ActiveSelf()) continue;
    const engine::Vector3 d = block->GetTransform().LocalPosition() - spot;
    nearest = std::min(nearest, std::sqrt(d.x * d.x + d.z * d.z));
  }
  return nearest;
}

// Unlike ShownCount, leaves out blocks that have burst but are not hidden yet.
int BlockManager::LivingCount() const {
  int n = 0;
  for (const engine::Handle<BlockCont>& h : list_block) {
    const BlockCont* block = h.Get();
    if (block != nullptr && block->GetSceneObject().ActiveSelf() && block->HP > 0) ++n;
  }
  return n;
}

engine::Vector3 BlockManager::DrawSpot() const {
  const engine::SceneObject* tile = fieldTile.Get();
  const engine::Vector3 scale = tile ? tile->GetTransform().LocalScale() : engine::vec3::zero;
  // A tile scale of 10 with a rate of 0.8 gives 4, so x falls between -4 and 4. Without a tile
  // every spot is the centre.
  const float hx = 0.5f * scale.x * targetAreaRate;
  const float hz = 0.5f * scale.z * targetAreaRate;
  const float x = engine::Random::Range(-hx, hx);
  const float z = engine::Random::Range(-hz, hz);
  return {x, 0.0f, z};
}

BlockCont* BlockManager::GetRandomBlock() const {
  for (const engine::Handle<BlockCont>& h : list_block) {
    BlockCont* block = h.Get();
    if (block != nullptr && block->HP > 0) return block;
  }
  return nullptr;
}

void BlockManager::CreateChest_CNT() {
  const BlockData* data =
      so_blockData ? so_blockData->GetBlockData(game::BlockType::TreasureChest) : nullptr;
  if (data == nullptr) {
    engine::Log::Error("BlockManager: the block table has no TreasureChest kind");
    return;
  }
  BlockCont* chest = FindFree(game::BlockType::TreasureChest);
  if (chest == nullptr) chest = Create(*data);
  if (chest == nullptr) return;
  chest->GetTransform().SetLocalPosition(engine::vec3::zero);
  // A reused chest takes the current table values here, unlike ordinary reused blocks. This has to
  // precede Init, which fills the hit points from the maximum.
  chest->InitialSet(*data);
  chest->Init();
  GameTrace::Emit("spawn",
                  {{"block", chest->BlockId()}, {"kind", static_cast<int>(chest->BlockType())}});
}

}  // namespace game
