#include "game/levels/LevelGoal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/adcapture/AutoplayFinger.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/Saturating.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/field/AttackAreaCont.hpp"
#include "game/field/FieldRayManager.hpp"
#include "zubkit/flow/GameClearScreen.hpp"
#include "zubkit/flow/GameOverScreen.hpp"

namespace game {
namespace {

constexpr int kCoinItem = 1;

// Nothing is saved between runs: the records live as long as the process.
std::map<std::string, int, std::less<>>& BestScores() {
  static std::map<std::string, int, std::less<>> best;
  return best;
}

// True once either end screen is up, whoever showed it (the debug keys may).
bool EndScreenShown() {
  const Zubkit::GameClearScreen* clear = Zubkit::GameClearScreen::Inst();
  const Zubkit::GameOverScreen* over = Zubkit::GameOverScreen::Inst();
  const engine::SceneObject* clearRoot = clear ? clear->screen.Get() : nullptr;
  const engine::SceneObject* overRoot = over ? over->view.Get() : nullptr;
  return (clearRoot && clearRoot->ActiveSelf()) || (overRoot && overRoot->ActiveSelf());
}

}  // namespace

int LevelGoal::Score(int coins, float timeLeft) {
  const int seconds = SaturatingFloor(std::max(timeLeft, 0.0f));
  return SaturatingAdd(SaturatingMul(coins, kCoinPoints), SaturatingMul(seconds, kSecondPoints));
}

int LevelGoal::BestScore(std::string_view scene) {
  const auto it = BestScores().find(scene);
  return it == BestScores().end() ? 0 : it->second;
}

void LevelGoal::ForgetBestScores() { BestScores().clear(); }

void LevelGoal::Awake() { Refresh(); }

void LevelGoal::Start() {
  // Here rather than on creation: the scene sets the limit after adding us.
  timeLeft_ = timeLimit;
  Refresh();
  GameWatcher* watcher = GameWatcher::Inst();
  if (watcher == nullptr) return;
  // Bound to this component's life: the watcher outlives the scene.
  const engine::Handle<LevelGoal> self(this);
  watcher->gameEvent.ev_ItemCountMod.AddListener(this, [self](int index, int count) {
    if (LevelGoal* goal = self.Get()) goal->OnItemCountMod(index, count);
  });
}

void LevelGoal::OnItemCountMod(int _index, int _count) {
  // Only coins won count; spending them on upgrades takes nothing off the goal.
  if (finished_ || _index != kCoinItem || _count <= 0) return;
  coins_ = SaturatingAdd(coins_, _count);
  Refresh();
  if (coins_ >= coinGoal) Finish(true);
}

void LevelGoal::Update() {
  if (finished_) return;
  if (EndScreenShown()) {
    // Ended from outside: stop the field and the clock, show nothing more.
    finished_ = true;
    StopField();
    return;
  }
  const UpdateManager* hub = UpdateManager::Inst();
  if (hub == nullptr || !hub->IsUpdateReady()) return;
  timeLeft_ = std::max(0.0f, timeLeft_ - engine::Time::DeltaTime());
  Refresh();
  if (timeLeft_ <= 0.0f) Finish(false);
}

void LevelGoal::Refresh() {
  if (engine::Label* label = txt_coins.Get()) {
    label->SetText(std::to_string(std::min(coins_, coinGoal)) + " / " + std::to_string(coinGoal));
  }
  if (engine::Label* label = txt_time.Get()) {
    // Rounded up, so the clock reads 0 only when the time is really gone.
    const int left = SaturatingCeil(timeLeft_);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", left / 60, left % 60);
    label->SetText(text);
  }
  if (engine::Image* bar = img_timeBar.Get()) {
    bar->SetFillAmount(timeLimit > 0.0f ? timeLeft_ / timeLimit : 0.0f);
  }
}

void LevelGoal::StopField() {
  // The field stops under the screen: no more strikes, no more blocks, and the
  // finger no longer moves the attack area.
  if (UpdateManager* hub = UpdateManager::Inst()) hub->SetUpdateReady(false);
  if (FieldRayManager* ray = FieldRayManager::Inst()) ray->SetEnabled(false);
  if (AttackAreaCont* area = AttackAreaCont::Inst()) area->Set_PointerUp();
  // The built-in finger plays the field, not the menus: left on, it would
  // press whatever button lies over the block it was heading for.
  for (AutoplayFinger* finger : engine::FindObjectsOfType<AutoplayFinger>()) {
    finger->SetEnabled(false);
  }
}

void LevelGoal::Finish(bool cleared) {
  finished_ = true;
  StopField();

  if (!cleared) {
    if (Zubkit::GameOverScreen* over = Zubkit::GameOverScreen::Inst()) over->Show();
    return;
  }
  const std::string& scene = engine::Scenes::ActiveSceneName();
  const int score = Score(coins_, timeLeft_);
  // A record beats an earlier clear of this scene: the first clear has none to beat.
  const int best = BestScore(scene);
  const bool record = best > 0 && score > best;
  if (score > best) BestScores()[scene] = score;
  if (Zubkit::GameClearScreen* clear = Zubkit::GameClearScreen::Inst()) {
    clear->Show(record, "SCORE " + std::to_string(score));
  }
}

}  // namespace game
