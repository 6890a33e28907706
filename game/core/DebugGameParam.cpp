#include "game/core/DebugGameParam.hpp"

#include "engine/core/Random.hpp"

namespace game {

int DebugGameParam::blockCreateCount() const {
  return engine::Random::Range(blockCreateCount_min, blockCreateCount_max);
}

float DebugGameParam::blockDuration() const {
  return engine::Random::Range(blockDuration_min, blockDuration_max);
}

float DebugGameParam::durationLaser() const {
  return engine::Random::Range(durationLaser_min, durationLaser_max);
}

DebugGameParam DebugGameParam::Read(const engine::JsonReader& r) {
  DebugGameParam p;
  p.index = r.Required<int>("index");
  // A note for whoever tunes the record; the game never reads it.
  (void)r.Optional<std::string>("memo", "");
  p.initialBlock = r.Optional("initialBlock", p.initialBlock);
  p.blockCreateCount_min = r.Optional("blockCreateCount_min", p.blockCreateCount_min);
  p.blockCreateCount_max = r.Optional("blockCreateCount_max", p.blockCreateCount_max);
  p.blockDuration_min = r.Optional("blockDuration_min", p.blockDuration_min);
  p.blockDuration_max = r.Optional("blockDuration_max", p.blockDuration_max);
  p.isLaserActive = r.Optional("isLaserActive", p.isLaserActive);
  p.durationLaser_min = r.Optional("durationLaser_min", p.durationLaser_min);
  p.durationLaser_max = r.Optional("durationLaser_max", p.durationLaser_max);
  p.minerDuration = r.Optional("minerDuration", p.minerDuration);
  p.attackValue = r.Optional("attackValue", p.attackValue);
  p.areaSize = r.Optional("areaSize", p.areaSize);
  p.pickaxeModelIndex = r.Optional("pickaxeModelIndex", p.pickaxeModelIndex);
  p.attackMax = r.Optional("attackMax", p.attackMax);
  if (p.blockCreateCount_max < p.blockCreateCount_min) {
    r.Fail("blockCreateCount_max is below blockCreateCount_min");
  }
  if (p.blockDuration_max < p.blockDuration_min || p.durationLaser_max < p.durationLaser_min) {
    r.Fail("a duration range has its max below its min");
  }
  if (p.minerDuration <= 0.0f) r.Fail("minerDuration must be above zero");
  return p;
}

}  // namespace game
