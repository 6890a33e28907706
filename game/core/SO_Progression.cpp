#include "game/core/SO_Progression.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/DebugGameParam.hpp"

namespace game {
namespace {

constexpr std::array<const char*, 4> kItemKeys = {"coin", "red", "blue", "green"};

}  // namespace

int ItemPrice::Of(int itemIndex) const {
  if (itemIndex < 1 || itemIndex > 4) return 0;
  return counts[static_cast<std::size_t>(itemIndex - 1)];
}

ItemPrice ItemPrice::Read(const engine::JsonReader& r) {
  ItemPrice p;
  for (std::size_t i = 0; i < kItemKeys.size(); ++i) {
    // A billion of an item is past anything the counters can gather in play.
    p.counts[i] = r.Optional(kItemKeys[i], 0, {0, 1000000000});
  }
  return p;
}

PickaxeTier PickaxeTier::Read(const engine::JsonReader& r) {
  PickaxeTier t;
  // Pickaxes by upgrade, counted from 0; a handful exist.
  t.upgradeCount = r.Required<int>("upgradeCount", {0, 999});
  t.presses = r.Array<ItemPrice>("presses", &ItemPrice::Read);
  return t;
}

DebugGameParam EnhanceStep::Apply(const DebugGameParam& record, int enhances) const {
  DebugGameParam p = record;
  const auto n = static_cast<float>(std::max(0, enhances));
  p.minerDuration = std::max(0.1f, record.minerDuration - speed * n);
  p.attackValue = record.attackValue + static_cast<int>(std::floor(power * n + 1e-4f));
  p.areaSize = record.areaSize + areaSize * n;
  p.attackMax = record.attackMax + attackMax * std::max(0, enhances);
  return p;
}

EnhanceStep EnhanceStep::Read(const engine::JsonReader& r) {
  EnhanceStep s;
  // An enhance never takes anything away; its steps stay small next to the
  // parameter limits, so a full run of enhances cannot leave them.
  s.speed = r.Optional("speed", s.speed, {0.0f, 10.0f});
  s.power = r.Optional("power", s.power, {0.0f, 1000.0f});
  s.areaSize = r.Optional("areaSize", s.areaSize, {0.0f, 10.0f});
  s.attackMax = r.Optional("attackMax", s.attackMax, {0, 100});
  return s;
}

const PickaxeTier* SO_Progression::GetTier(int upgradeCount) const {
  for (const PickaxeTier& t : tiers) {
    if (t.upgradeCount == upgradeCount) return &t;
  }
  return nullptr;
}

const ItemPrice* SO_Progression::GetPrice(int upgradeCount, int enhanceCount) const {
  const PickaxeTier* tier = GetTier(upgradeCount);
  if (tier == nullptr || enhanceCount < 0) return nullptr;
  const auto i = static_cast<std::size_t>(enhanceCount);
  return i < tier->presses.size() ? &tier->presses[i] : nullptr;
}

SO_Progression SO_Progression::Read(const engine::JsonReader& r) {
  SO_Progression so;
  (void)r.Optional<std::string>("memo", "");
  so.enhance = EnhanceStep::Read(r.Object("enhance"));
  so.tiers = r.Array<PickaxeTier>("tiers", &PickaxeTier::Read);
  // Living blocks at most: at least one, and few enough that a full field stays cheap.
  so.fieldMaxBlocks = r.Optional("fieldMaxBlocks", so.fieldMaxBlocks, {1, 1000});
  // Field units; the field is a few units across.
  so.fieldMinSpacing = r.Optional("fieldMinSpacing", so.fieldMinSpacing, {0.0f, 10.0f});
  // Seconds, a day at most.
  so.chestIntervalMin = r.Optional("chestIntervalMin", so.chestIntervalMin, {0.0f, 86400.0f});
  so.chestIntervalMax = r.Optional("chestIntervalMax", so.chestIntervalMax, {0.0f, 86400.0f});
  // Seconds between saves: above 0 (a zero interval would save every frame), an hour at most.
  so.saveInterval = r.Optional("saveInterval", so.saveInterval, {0.0f, 3600.0f, true});
  if (so.tiers.empty()) r.FailAt("tiers", "needs at least one pickaxe");
  r.RequireUnique("tiers", "upgradeCount", so.tiers,
                  [](const PickaxeTier& t) { return t.upgradeCount; });
  if (so.chestIntervalMax < so.chestIntervalMin) {
    r.Fail("chestIntervalMax is below chestIntervalMin");
  }
  return so;
}

}  // namespace game
