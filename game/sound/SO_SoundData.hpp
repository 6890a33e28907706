#pragma once
// The sound table: music tracks and sound effects, each addressed by index.
#include <vector>

#include "game/sound/SoundElement.hpp"

namespace game {

struct SO_SoundData {
  std::vector<SoundElement> SoundData_BGM;
  std::vector<SoundElement> SoundData_SE;

  // First row, in order, whose index matches, or null.
  const SoundElement* Get_SoundData_BGM(int _index) const;
  const SoundElement* Get_SoundData_SE(int _index) const;
  // The effect row of an index drawn from _min to _max, both included, or null.
  const SoundElement* Get_SoundData_SE_Random(int _min, int _max) const;

  static SO_SoundData Read(const engine::JsonReader& r);
};

}  // namespace game
