#include "game/ui/UI_FirstRunHint.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.hpp"
#include "engine/core/Time.hpp"
#include "game/core/GameWatcher.hpp"

namespace game {

void UI_FirstRunHint::Start() {
  if (GameWatcher* watcher = GameWatcher::Inst()) {
    // The first loot of the run: the player has found out how to mine.
    watcher->gameEvent.ev_ItemCountMod.AddListener(this, [this](int, int delta) {
      if (delta > 0 && !done_) Finish();
    });
  }
}

void UI_FirstRunHint::Finish(bool fade) {
  done_ = true;
  if (!fade) {
    fade_ = 0.0f;
    if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(0.0f);
    GetSceneObject().SetActive(false);
  }
}

void UI_FirstRunHint::Update() {
  // Unscaled: the hint is UI, alive whatever the game's clock does.
  const float dt = engine::Time::UnscaledDeltaTime();
  engine::CanvasGroup* g = group.Get();
  if (done_) {
    fade_ = std::max(0.0f, fade_ - dt * 2.5f);
    if (g != nullptr) g->SetAlpha(fade_);
    if (fade_ <= 0.0f) GetSceneObject().SetActive(false);
    return;
  }
  phase_ += dt;
  if (g != nullptr) g->SetAlpha(0.7f + 0.3f * std::sin(phase_ * 3.0f));
}

}  // namespace game
