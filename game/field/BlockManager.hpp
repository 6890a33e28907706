#pragma once
// Owns the blocks of the field: spawns random kinds at random spots of the
// field tile on a random timer, reuses burst blocks of the same kind, places a
// treasure chest on request and names a living block as the laser target.
//
// Nothing here starts the spawning: the scene binds OnUpdate to the update
// hub's ev_Update and may make a first fill with CreateBlock(initialBlock()).
//
// Whatever the parameters ask, the field stays bounded: one frame makes at
// most kSpawnsPerFrame blocks (a larger request is queued and made over the
// next frames, while the update hub runs), the field never shows more than
// kMaxShownBlocks, and spawn ticks are at least kMinSpawnInterval apart.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "game/field/BlockCont.hpp"
#include "game/field/SO_BlockData.hpp"

namespace game {

class BlockManager : public engine::Component {
 public:
  static BlockManager* Inst() { return inst_.Get(); }

  // Far above the shipped tuning (23 blocks in one frame at most; the game's
  // capped field holds 36, an untouched capture field about 900 after ten
  // minutes), so they hold back only nonsense such as a first fill of two
  // billion blocks, and a capture scene left alone for over an hour. The
  // field benchmarks' largest case (3,000 blocks) stays below it.
  static constexpr int kSpawnsPerFrame = 64;
  static constexpr int kMaxShownBlocks = 4096;
  // Seconds; a drawn pause of zero, below zero or NaN would spawn every frame.
  static constexpr float kMinSpawnInterval = 0.1f;

  std::shared_ptr<const SO_BlockData> so_blockData;
  engine::Handle<engine::SceneObject> blockContainer;  // parent of all blocks
  engine::Handle<engine::SceneObject> fieldTile;       // its local scale gives the spawn extent
  // Every block this manager created, in creation order. Only grows.
  std::vector<engine::Handle<BlockCont>> list_block;
  float targetAreaRate = 0.85f;  // share of the tile's extent used for spawning
  float timter = 0.0f;           // seconds since the last spawn tick
  float duration = 3.0f;         // current pause until the next spawn tick
  // When above zero, a new block looks for a spot this far from every living
  // block (a few draws, else the roomiest of them), so a full field reads as
  // full rather than piled. Zero draws one spot, wherever it falls.
  float minSpacing = 0.0f;

  // The live parameters, drawn anew on each read.
  int initialBlock() const;
  int CreateCount() const;
  float SetDuration() const;

  void Init() {}
  // The spawn tick, for one pass of the update hub.
  void OnUpdate();
  // Spawns `_count` random blocks (nothing for fewer than one): at once up to
  // this frame's share, the rest over the next frames; never past kMaxShownBlocks.
  void CreateBlock(int _count);
  // Blocks asked for and not made yet.
  int PendingCount() const { return pending_; }
  // The oldest living block this manager created, or null.
  BlockCont* GetRandomBlock() const;
  // Blocks and chests on the field now (shown and not yet burst).
  int LivingCount() const;
  // Places a chest at the container's centre, reusing a hidden one.
  void CreateChest_CNT();

  void Awake() override;
  void Update() override;

 private:
  void SpawnPending();
  void SpawnOne();
  // Blocks whose scene object is active: alive or bursting.
  int ShownCount() const;
  BlockCont* Get_Block();
  engine::Vector3 Get_BlockPosition() const;
  engine::Vector3 DrawSpot() const;
  // Distance from `spot` to the nearest living block, in the container's plane.
  float Clearance(engine::Vector3 spot) const;
  // A hidden block of that kind, or null.
  BlockCont* FindFree(game::BlockType type) const;
  // A new block from the record's template, listed; null if it has no BlockCont.
  BlockCont* Create(const BlockData& data);

  static inline engine::Handle<BlockManager> inst_;
  int pending_ = 0;
  int spawnFrame_ = -1;  // the frame spawnedThisFrame_ counts
  int spawnedThisFrame_ = 0;
  // Templates already reported as set up for another kind: told once each.
  std::set<std::string> mismatchTold_;
};

}  // namespace game
