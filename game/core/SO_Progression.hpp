#pragma once
// The playable game's balance: what each press of the upgrade panel costs in
// every item, how much an enhance adds to the live parameters, how full the
// field may get, how often a chest comes back and how often progress is saved.
// The capture builds never read it; their panel keeps its own fixed prices.
#include <array>
#include <vector>

#include "engine/assets/JsonReader.hpp"

namespace game {

struct DebugGameParam;

// A price in the four items, in item order (coin, red, blue, green ore).
struct ItemPrice {
  std::array<int, 4> counts{};

  int coin() const { return counts[0]; }
  int red() const { return counts[1]; }
  // Item `itemIndex` (1..4); 0 for any other index.
  int Of(int itemIndex) const;
  static ItemPrice Read(const engine::JsonReader& r);
};

// One pickaxe's presses, in order: the enhances, then the upgrade to the next
// pickaxe. The last pickaxe lists only its enhances: past them it is maxed.
struct PickaxeTier {
  int upgradeCount = 0;
  std::vector<ItemPrice> presses;

  static PickaxeTier Read(const engine::JsonReader& r);
};

// What one enhance adds to the live parameters.
struct EnhanceStep {
  float speed = 0.04f;    // seconds off the swing rhythm
  float power = 0.5f;     // damage, added up and rounded down
  float areaSize = 0.1f;  // attack area width
  int attackMax = 1;      // blocks one strike may hit

  // `record` with `enhances` steps applied; the rhythm never goes below 0.1 s.
  DebugGameParam Apply(const DebugGameParam& record, int enhances) const;
  static EnhanceStep Read(const engine::JsonReader& r);
};

struct SO_Progression {
  EnhanceStep enhance;
  std::vector<PickaxeTier> tiers;
  int fieldMaxBlocks = 36;         // living blocks at most; spawn ticks skip while full
  float fieldMinSpacing = 0.5f;    // a new block keeps this far from living ones where it can
  float chestIntervalMin = 45.0f;  // seconds from one chest's burst to the next chest
  float chestIntervalMax = 90.0f;
  float saveInterval = 5.0f;  // seconds between saves at most

  // The tier of `upgradeCount`, or null.
  const PickaxeTier* GetTier(int upgradeCount) const;
  // The price of the next press, or null when there is none (maxed).
  const ItemPrice* GetPrice(int upgradeCount, int enhanceCount) const;

  static SO_Progression Read(const engine::JsonReader& r);
};

}  // namespace game
