#pragma once
// One complete set of tuning values for the mining field.
#include "engine/assets/JsonReader.hpp"

namespace game {

struct DebugGameParam {
  int index = 0;
  int initialBlock = 10;
  int blockCreateCount_min = 3;
  int blockCreateCount_max = 5;  // exclusive
  float blockDuration_min = 1.5f;
  float blockDuration_max = 3.0f;
  bool isLaserActive = false;
  float durationLaser_min = 1.0f;
  float durationLaser_max = 3.0f;
  float minerDuration = 0.45f;
  int attackValue = 1;
  float areaSize = 0.75f;
  int pickaxeModelIndex = 0;
  int attackMax = 5;

  // Each read draws anew from the main random stream.
  int blockCreateCount() const;
  float blockDuration() const;
  float durationLaser() const;

  // Every field but `index` may be left out and then takes the default above.
  static DebugGameParam Read(const engine::JsonReader& r);
};

}  // namespace game
