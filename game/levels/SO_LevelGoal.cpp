#include "game/levels/SO_LevelGoal.hpp"

#include <string>

namespace game {

LevelGoalData LevelGoalData::Read(const engine::JsonReader& r) {
  LevelGoalData d;
  d.level = r.Required<int>("level");
  d.coinGoal = r.Required<int>("coinGoal");
  d.timeLimit = r.Required<float>("timeLimit");
  // A goal of nothing would clear on the first frame; no time would fail on it.
  if (d.level < 0) r.Fail("level is " + std::to_string(d.level) + ", expected 0 or more");
  if (d.coinGoal < 1) r.Fail("coinGoal is " + std::to_string(d.coinGoal) + ", expected 1 or more");
  if (!(d.timeLimit > 0.0f)) r.Fail("timeLimit must be more than 0 seconds");
  return d;
}

const LevelGoalData* SO_LevelGoal::GetLevelGoal(int _level) const {
  for (const LevelGoalData& d : levelGoal) {
    if (d.level == _level) return &d;
  }
  return nullptr;
}

SO_LevelGoal SO_LevelGoal::Read(const engine::JsonReader& r) {
  SO_LevelGoal so;
  so.levelGoal = r.Array<LevelGoalData>("levelGoal", &LevelGoalData::Read);
  return so;
}

}  // namespace game
