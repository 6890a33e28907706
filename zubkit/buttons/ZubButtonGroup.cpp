#include "zubkit/buttons/ZubButtonGroup.hpp"

#include "engine/async/Async.hpp"
#include "engine/core/SceneObject.hpp"

namespace Zubkit {

void ZubButtonGroup::Awake() {
  buttons.clear();
  for (ZubButton* b : GetSceneObject().GetComponentsInChildren<ZubButton>(true)) {
    buttons.emplace_back(b);
  }
  if (eachDelayEnter <= 0) {
    for (const auto& h : buttons) {
      if (ZubButton* b = h.Get()) b->Init();
    }
    return;
  }
  for (const auto& h : buttons) {
    ZubButton* b = h.Get();
    if (b == nullptr) continue;
    b->Init();
    b->SetRequireDelay(true);
    if (b->GetSceneObject().ActiveSelf()) b->GetSceneObject().SetActive(false);
  }
  engine::Async::Run(*this, DelayedEntry());
}

engine::Task ZubButtonGroup::DelayedEntry() {
  const engine::CancellationToken token = engine::CancellationToken::OnDestroy(*this);
  co_await engine::Async::Delay(firstDelay, token);
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // A button destroyed while hidden leaves its slot empty; the rest keep their times.
    if (ZubButton* b = buttons[i].Get()) {
      // Held back through OnEnable so that the enter animation runs exactly once, here.
      b->SetRequireDelay(true);
      b->GetSceneObject().SetActive(true);
      if (ZubButton* still = buttons[i].Get()) {
        still->StartEnterAnim();
        still->SetRequireDelay(false);
      }
    }
    co_await engine::Async::Delay(eachDelayEnter, token);
  }
}

}  // namespace Zubkit
