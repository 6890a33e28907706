#include "zubkit/buttons/ZubButtonSimpleTint.hpp"

#include <algorithm>

#include "engine/async/Async.hpp"
#include "engine/core/World.hpp"
#include "zubkit/buttons/ZubLookTiming.hpp"

namespace Zubkit {

void ZubButtonSimpleTint::OnStartEnterAnim(ButtonAnimationEvent ev) {
  startColors.assign(graphics.size(), engine::Color::White());
  OnEventSend(ButtonAnimationEvent::First);
  OnEventSend(ev);
}

void ZubButtonSimpleTint::OnEventSend(ButtonAnimationEvent ev) {
  if (!so) return;
  // Graphics may be added after the enter animation sized the list.
  startColors.resize(graphics.size(), engine::Color::White());
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    if (const engine::Graphic* g = graphics[i].Get()) startColors[i] = g->GetColor();
  }
  endColor = so->GetColor(ev);
  duraiton = timeLeft = static_cast<float>(so->GetMiliDuration(ev)) * 0.001f;
  if (transition) return;  // the running routine picks up the new ends and times
  if (duraiton != 0.0f) {
    transition = true;
    engine::Async::Run(*this, Transition());
  } else {
    Apply(1.0f);
  }
}

std::int32_t ZubButtonSimpleTint::GetMiliDuration(ButtonAnimationEvent ev) const {
  return so ? so->GetMiliDuration(ev) : 0;
}

void ZubButtonSimpleTint::Apply(float t) {
  const std::size_t n = std::min(graphics.size(), startColors.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (engine::Graphic* g = graphics[i].Get()) {
      // The end exactly, not start + (end - start) rounded.
      g->SetColor(t == 1.0f ? endColor : engine::LerpUnclamped(startColors[i], endColor, t));
    }
  }
}

engine::Task ZubButtonSimpleTint::Transition() {
  // Bound to this handler; it also ends with the button driving it.
  const engine::CancellationToken token =
      Provider ? engine::CancellationToken::OnDestroy(*Provider.Get())
               : engine::CancellationToken::None();
  for (;;) {
    if (co_await engine::Async::NextFrame(token).SuppressCancellationThrow()) {
      transition = false;
      co_return;
    }
    const float t = StepTransition(timeLeft, duraiton, GetWorld().GetTime().deltaTime);
    Apply(t);
    if (timeLeft == 0.0f) {
      transition = false;
      co_return;
    }
  }
}

}  // namespace Zubkit
