#include "game/ui/UI_ItemCount.hpp"

#include <memory>
#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameEvent.hpp"

// The watcher arrives with the field's branch; until both are in one tree the
// counters build without it and report that nothing feeds them.
#if __has_include("game/core/GameWatcher.hpp")
#include "game/core/GameWatcher.hpp"
#define GAME_UI_HAS_WATCHER 1
#endif

namespace game {

namespace {
constexpr float kCountDuration = 0.35f;

GameEvent* WatcherEvents() {
#ifdef GAME_UI_HAS_WATCHER
  if (GameWatcher* watcher = GameWatcher::Inst()) return &watcher->gameEvent;
#endif
  return nullptr;
}
}  // namespace

void UI_ItemCount::Start() {
  currentCount = 0;
  GameEvent* events = WatcherEvents();
  if (events == nullptr) {
    engine::Log::Warning("UI_ItemCount ", itemIndex,
                         ": no game watcher, the counter hears nothing");
    return;
  }
  // Owned by this counter: a counter destroyed with its scene drops out of the event.
  events->ev_ItemCountMod.AddListener(
      this, [this](int _index, int _delta) { ItemCountMod(_index, _delta); });
}

void UI_ItemCount::ItemCountMod(int _index, int _delta) {
  if (_delta != 0 && _index == itemIndex) AnimText(_delta);
}

void UI_ItemCount::AnimText(int _delta) {
  auto running = std::make_shared<int>(currentCount);
  currentCount += _delta;

  if (engine::Image* image = icon.Get()) {
    if (!seq_scaleChange.IsActive()) {
      engine::Transform& tr = image->GetTransform();
      seq_scaleChange = engine::Tweens::Sequence()
                            .Append(engine::Tweens::Scale(tr, scaleChangeRate, scaleChangeDuration))
                            .Append(engine::Tweens::Scale(tr, 1.0f, scaleChangeDuration))
                            .SetAutoKill(false)
                            .SetLink(&image->GetSceneObject());
      seq_scaleChange.Pause();
    }
    seq_scaleChange.Restart();
  }

  // Every change counts on its own; overlapping counts are not stopped, and
  // the one started last ends on the final total.
  const engine::Handle<engine::Label> label = tmp_count;
  const float rate = scaleChangeRate;
  const float duration = scaleChangeDuration;
  engine::Tweens::To([running] { return *running; }, [running](int v) { *running = v; },
                     currentCount, kCountDuration)
      .SetTarget(this)
      .OnStart([label, rate, duration] {
        if (engine::Label* l = label.Get())
          engine::Tweens::Scale(l->GetTransform(), rate, duration);
      })
      .OnUpdate([label, running] {
        // Whole numbers, no separators.
        if (engine::Label* l = label.Get()) l->SetText(std::to_string(*running));
      })
      .OnComplete([label, duration] {
        if (engine::Label* l = label.Get())
          engine::Tweens::Scale(l->GetTransform(), 1.0f, duration);
      });
}

}  // namespace game
