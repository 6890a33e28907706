#include "game/levels/SO_LevelGoal.hpp"

#include <string>

namespace game {

LevelGoalData LevelGoalData::Read(const engine::JsonReader& r) {
  LevelGoalData d;
  // Level scenes are numbered with five digits.
  d.level = r.Required<int>("level", {0, 99999});
  // A goal of nothing would clear on the first frame; no time would fail on it.
  // A billion coins or a day of play is past any level anyone means.
  d.coinGoal = r.Required<int>("coinGoal", {1, 1000000000});
  d.timeLimit = r.Required<float>("timeLimit", {0.0f, 86400.0f, true});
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
  r.RequireUnique("levelGoal", "level", so.levelGoal,
                  [](const LevelGoalData& d) { return d.level; });
  return so;
}

}  // namespace game
