#pragma once
// The level table: what each level scene asks of the player. A level is won by
// collecting `coinGoal` coins before `timeLimit` seconds of play run out; the
// later levels ask for more in less time. Row 0 is the test scene's.
#include <vector>

#include "engine/assets/JsonReader.hpp"

namespace game {

struct LevelGoalData {
  int level = 0;
  int coinGoal = 1;
  float timeLimit = 60.0f;  // seconds of game time

  static LevelGoalData Read(const engine::JsonReader& r);
};

struct SO_LevelGoal {
  std::vector<LevelGoalData> levelGoal;

  // First row whose level matches, or null.
  const LevelGoalData* GetLevelGoal(int _level) const;

  static SO_LevelGoal Read(const engine::JsonReader& r);
};

}  // namespace game
