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
  // The limits keep every record playable and every count cheap: the shipped
  // records sit well inside them.
  // Records are picked by number from the command line; a few hundred is plenty.
  constexpr engine::Limits<int> kIndex{0, 999};
  // The field holds a few dozen living blocks; a thousand is already a wall.
  // At least one, so that the first frame has something to mine.
  constexpr engine::Limits<int> kInitialBlock{1, 1000};
  // Blocks per spawn tick. The draw never reaches the (exclusive) max unless
  // min == max, so the min must be at least 1 for a tick to make anything.
  constexpr engine::Limits<int> kCreateCount{1, 100};
  // Seconds between spawn ticks and between lasers: above 0 (a zero rhythm
  // would fire every frame), an hour at most.
  constexpr engine::Limits<float> kRhythm{0.0f, 3600.0f, true};
  // The swing rhythm in seconds.
  constexpr engine::Limits<float> kMinerDuration{0.0f, 60.0f, true};
  // Damage per strike: at least 1 or mining never ends; block hit points are
  // capped far below the top of the limit, so HP - attack stays in range.
  constexpr engine::Limits<int> kAttackValue{1, 1000000};
  // Attack-area width in field units; the field is a few units across.
  constexpr engine::Limits<float> kAreaSize{0.0f, 100.0f, true};
  // Which pickaxe model the swing shows; checked against the models by GameAssets.
  constexpr engine::Limits<int> kModelIndex{0, 99};
  // Blocks one strike may hit: at least one, or a strike does nothing.
  constexpr engine::Limits<int> kAttackMax{1, 10000};

  DebugGameParam p;
  p.index = r.Required<int>("index", kIndex);
  // A note for whoever tunes the record; the game never reads it.
  (void)r.Optional<std::string>("memo", "");
  p.initialBlock = r.Optional("initialBlock", p.initialBlock, kInitialBlock);
  p.blockCreateCount_min = r.Optional("blockCreateCount_min", p.blockCreateCount_min, kCreateCount);
  p.blockCreateCount_max = r.Optional("blockCreateCount_max", p.blockCreateCount_max, kCreateCount);
  p.blockDuration_min = r.Optional("blockDuration_min", p.blockDuration_min, kRhythm);
  p.blockDuration_max = r.Optional("blockDuration_max", p.blockDuration_max, kRhythm);
  p.isLaserActive = r.Optional("isLaserActive", p.isLaserActive);
  p.durationLaser_min = r.Optional("durationLaser_min", p.durationLaser_min, kRhythm);
  p.durationLaser_max = r.Optional("durationLaser_max", p.durationLaser_max, kRhythm);
  p.minerDuration = r.Optional("minerDuration", p.minerDuration, kMinerDuration);
  p.attackValue = r.Optional("attackValue", p.attackValue, kAttackValue);
  p.areaSize = r.Optional("areaSize", p.areaSize, kAreaSize);
  p.pickaxeModelIndex = r.Optional("pickaxeModelIndex", p.pickaxeModelIndex, kModelIndex);
  p.attackMax = r.Optional("attackMax", p.attackMax, kAttackMax);
  if (p.blockCreateCount_max < p.blockCreateCount_min) {
    r.Fail("blockCreateCount_max is below blockCreateCount_min");
  }
  if (p.blockDuration_max < p.blockDuration_min || p.durationLaser_max < p.durationLaser_min) {
    r.Fail("a duration range has its max below its min");
  }
  return p;
}

}  // namespace game
