/*
 * Moves UI graphics and world sprite renderers together to one target colour per button state.
 * OnEventSend records the present colours, the target and the time, then either applies the target
 * at once or starts Transition, which steps the time and calls Apply each frame. The transition
 * flag keeps a second routine from starting, so an event during a move only rewrites the fields
 * the running one reads.
 */
#include "zubkit/buttons/ZubButtonSimpleTint_Sprites.hpp"

#include <algorithm>

#include "engine/async/Async.hpp"
#include "engine/core/World.hpp"
#include "zubkit/buttons/ZubLookTiming.hpp"

namespace Zubkit {

void ZubButtonSimpleTint_Sprites::OnStartEnterAnim(ButtonAnimationEvent ev) {
  startColors.assign(graphics.size() + spriteRenderers.size(), engine::Color::White());
  // First lasts 0 ms, so when no routine is running its colour is applied at once and the next
  // call reads it back as the start colour.
  OnEventSend(ButtonAnimationEvent::First);
  OnEventSend(ev);
}

void ZubButtonSimpleTint_Sprites::OnEventSend(ButtonAnimationEvent ev) {
  if (!so) return;
  const std::size_t g = graphics.size();
  startColors.resize(g + spriteRenderers.size(), engine::Color::White());
  for (std::size_t i = 0; i < g; ++i) {
    if (const engine::Graphic* graphic = graphics[i].Get()) startColors[i] = graphic->GetColor();
  }
  for (std::size_t i = 0; i < spriteRenderers.size(); ++i) {
    if (const engine::SpriteRenderer* s = spriteRenderers[i].Get())
      startColors[g + i] = s->GetColor();
  }
  endColor = so->GetColor(ev);
  // Both fields get the same value, so progress starts at 0; 250 ms becomes 0.25 s.
  duraiton = timeLeft = static_cast<float>(so->GetMiliDuration(ev)) * 0.001f;
  if (transition) return;  // the running routine picks up the new ends and times
  if (duraiton != 0.0f) {
    transition = true;
    engine::Async::Run(*this, Transition());
  } else {
    Apply(1.0f);
  }
}

std::int32_t ZubButtonSimpleTint_Sprites::GetMiliDuration(ButtonAnimationEvent ev) const {
  return so ? so->GetMiliDuration(ev) : 0;
}

void ZubButtonSimpleTint_Sprites::Apply(float t) {
  const std::size_t g = graphics.size();
  for (std::size_t i = 0; i < g && i < startColors.size(); ++i) {
    if (engine::Graphic* graphic = graphics[i].Get()) {
      // The end exactly, not start + (end - start) rounded.
      graphic->SetColor(t == 1.0f ? endColor : engine::LerpUnclamped(startColors[i], endColor, t));
    }
  }
  // Renderer i uses slot g + i: with 2 graphics, renderer 0 reads slot 2. The second bound skips
  // renderers appended since the last event, which have no start colour yet.
  for (std::size_t i = 0; i < spriteRenderers.size() && g + i < startColors.size(); ++i) {
    if (engine::SpriteRenderer* s = spriteRenderers[i].Get()) {
      s->SetColor(t == 1.0f ? endColor : engine::LerpUnclamped(startColors[g + i], endColor, t));
    }
  }
}

engine::Task ZubButtonSimpleTint_Sprites::Transition() {
  // Bound to this handler; it also ends with the button driving it.
  const engine::CancellationToken token =
      Provider ? engine::CancellationToken::OnDestroy(*Provider.Get())
               : engine::CancellationToken::None();
  for (;;) {
    if (co_await engine::Async::NextFrame(token).SuppressCancellationThrow()) {
      transition = false;
      co_return;
    }
    // With 0.25 s left of 0.25 and a 0.1 s frame, timeLeft becomes 0.15 and t is 0.4. A retarget
    // to zero duration gives t = 1 and ends the move this frame.
    const float t = StepTransition(timeLeft, duraiton, GetWorld().GetTime().deltaTime);
    Apply(t);
    // StepTransition clamps at exactly 0, so the equality test is reliable.
    if (timeLeft == 0.0f) {
      transition = false;
      co_return;
    }
  }
}

}  // namespace Zubkit
