/*
 * Finds block records by kind or by weighted draw, and reads the table from JSON, reporting a
 * failure when the rates do not total 100.
 */
#include "game/field/SO_BlockData.hpp"

#include <string>

#include "engine/core/Random.hpp"

namespace game {

const BlockData* SO_BlockData::GetBlockData(BlockType _blockType) const {
  for (const BlockData& d : blockData) {
    if (d.blockType == _blockType) return &d;
  }
  return nullptr;
}

const BlockData* SO_BlockData::GetBlock_Random() const {
  return GetBlock_ForDraw(engine::Random::Range(0, 100));
}

const BlockData* SO_BlockData::GetBlock_ForDraw(int r) const {
  int sum = 0;
  for (const BlockData& d : blockData) {
    sum += d.rate;
    // With rates 50, 30 and 20 the sums are 50, 80 and 100: draw 49 takes the first record, 50 the
    // second, 99 the third.
    if (r < sum) return &d;
  }
  return nullptr;
}

SO_BlockData SO_BlockData::Read(const engine::JsonReader& r) {
  SO_BlockData so;
  so.blockData = r.Array<BlockData>("blockData", &BlockData::Read);
  // Summed wide: an int total of huge rates could wrap round to exactly 100.
  long long total = 0;
  for (const BlockData& d : so.blockData) total += d.rate;
  if (total != 100) {
    r.Fail("the block rates total " + std::to_string(total) + ", not 100");
  }
  return so;
}

}  // namespace game
