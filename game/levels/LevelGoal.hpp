#pragma once
// The rule of a level scene: collect `coinGoal` coins before `timeLimit`
// seconds of mining run out. The clock runs only while the mining loop does
// (not behind the upgrade panel, not while a transition holds the game).
// Reaching the goal shows the clear screen with the score, and the new-record
// caption when the score beats an earlier clear of this scene in this run; running out of
// time shows the game-over screen. Either way the mining stops under the screen,
// also when a screen was brought up from outside (the debug keys).
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace game {

class LevelGoal : public engine::Component {
 public:
  // Points for each coin, and for each whole second left at the clear.
  static constexpr int kCoinPoints = 10;
  static constexpr int kSecondPoints = 25;

  int coinGoal = 1;
  float timeLimit = 60.0f;
  // Set in the scene: "12 / 40", the time left, and a bar that empties with it.
  engine::Handle<engine::Label> txt_coins;
  engine::Handle<engine::Label> txt_time;
  engine::Handle<engine::Image> img_timeBar;

  int Coins() const { return coins_; }
  float TimeLeft() const { return timeLeft_; }
  bool Finished() const { return finished_; }
  static int Score(int coins, float timeLeft);
  // This scene's best score of the run so far; 0 before its first clear.
  static int BestScore(std::string_view scene);
  static void ForgetBestScores();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void OnItemCountMod(int _index, int _count);
  void Refresh();
  void StopField();
  void Finish(bool cleared);

  int coins_ = 0;
  float timeLeft_ = 0.0f;
  bool finished_ = false;
};

}  // namespace game
