#include "game/core/SO_Progression.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/DebugGameParam.hpp"
#include "game/core/Saturating.hpp"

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
    p.counts[i] = r.Optional(kItemKeys[i], 0);
    if (p.counts[i] < 0) r.FailAt(kItemKeys[i], "a price cannot be negative");
  }
  return p;
}

PickaxeTier PickaxeTier::Read(const engine::JsonReader& r) {
  PickaxeTier t;
  t.upgradeCount = r.Required<int>("upgradeCount");
  t.presses = r.Array<ItemPrice>("presses", &ItemPrice::Read);
  return t;
}

DebugGameParam EnhanceStep::Apply(const DebugGameParam& record, int enhances) const {
  DebugGameParam p = record;
  const auto n = static_cast<float>(std::max(0, enhances));
  p.minerDuration = std::max(0.1f, record.minerDuration - speed * n);
  p.attackValue = SaturatingAdd(record.attackValue, SaturatingFloor(power * n + 1e-4f));
  p.areaSize = record.areaSize + areaSize * n;
  p.attackMax = SaturatingAdd(record.attackMax, SaturatingMul(attackMax, std::max(0, enhances)));
  return p;
}

EnhanceStep EnhanceStep::Read(const engine::JsonReader& r) {
  EnhanceStep s;
  s.speed = r.Optional("speed", s.speed);
  s.power = r.Optional("power", s.power);
  s.areaSize = r.Optional("areaSize", s.areaSize);
  s.attackMax = r.Optional("attackMax", s.attackMax);
  if (s.speed < 0.0f || s.power < 0.0f || s.areaSize < 0.0f || s.attackMax < 0) {
    r.Fail("an enhance never takes anything away");
  }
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
  so.fieldMaxBlocks = r.Optional("fieldMaxBlocks", so.fieldMaxBlocks);
  so.fieldMinSpacing = r.Optional("fieldMinSpacing", so.fieldMinSpacing);
  so.chestIntervalMin = r.Optional("chestIntervalMin", so.chestIntervalMin);
  so.chestIntervalMax = r.Optional("chestIntervalMax", so.chestIntervalMax);
  so.saveInterval = r.Optional("saveInterval", so.saveInterval);
  if (so.tiers.empty()) r.FailAt("tiers", "needs at least one pickaxe");
  if (so.fieldMaxBlocks < 1) r.FailAt("fieldMaxBlocks", "must be at least 1");
  if (so.chestIntervalMax < so.chestIntervalMin || so.chestIntervalMin < 0.0f) {
    r.Fail("chestIntervalMax is below chestIntervalMin, or an interval is negative");
  }
  if (so.saveInterval <= 0.0f) r.FailAt("saveInterval", "must be above zero");
  return so;
}

}  // namespace game
