#pragma once
// The block table: every block kind with its template, draw weight, hit points
// and loot.
#include <vector>

#include "game/field/BlockData.hpp"

namespace game {

struct SO_BlockData {
  std::vector<BlockData> blockData;

  // First record of that kind, or null.
  const BlockData* GetBlockData(BlockType _blockType) const;
  // A kind drawn by weight: one draw in 0..99, then the first record whose
  // running sum of rates is above it.
  const BlockData* GetBlock_Random() const;
  // The record GetBlock_Random picks for the draw `r` (0..99); null when the
  // rates total `r` or less.
  const BlockData* GetBlock_ForDraw(int r) const;

  // {"blockData": [ <BlockData>, ... ]}; the rates must total 100 so that every
  // draw finds a kind.
  static SO_BlockData Read(const engine::JsonReader& r);
};

}  // namespace game
