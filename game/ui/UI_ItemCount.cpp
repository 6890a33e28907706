#include "game/ui/UI_ItemCount.hpp"

#include <string>

#include "engine/core/Log.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"
#include "game/core/GameEvent.hpp"
#include "game/core/GameWatcher.hpp"
#include "game/core/Saturating.hpp"
#include "game/ui/CompactCount.hpp"

namespace game {

namespace {
constexpr float kCountDuration = 0.35f;

GameEvent* WatcherEvents() {
  if (GameWatcher* watcher = GameWatcher::Inst()) return &watcher->gameEvent;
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

void UI_ItemCount::AnimText(int _delta) { AnimTo(SaturatingAdd(currentCount, _delta)); }

void UI_ItemCount::AnimTo(int _total) {
  const int from = currentCount;
  currentCount = _total;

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
  // the one started last ends on the final total. The running value lives in
  // the tween itself: its start is read once, and every value it writes goes
  // straight to the label (whole numbers, no separators, or the compact
  // form), so a change allocates nothing.
  const engine::Handle<engine::Label> label = tmp_count;
  const float rate = scaleChangeRate;
  const float duration = scaleChangeDuration;
  const bool compact = compactCount;
  engine::Tweens::To([from] { return from; },
                     [label, compact](int v) {
                       if (engine::Label* l = label.Get())
                         l->SetText(compact ? CompactCount(v) : std::to_string(v));
                     },
                     currentCount, kCountDuration)
      .SetTarget(this)
      .OnStart([label, rate, duration] {
        if (engine::Label* l = label.Get())
          engine::Tweens::Scale(l->GetTransform(), rate, duration);
      })
      .OnComplete([label, duration] {
        if (engine::Label* l = label.Get())
          engine::Tweens::Scale(l->GetTransform(), 1.0f, duration);
      });
}

}  // namespace game
