#include "zubkit/buttons/ZubButtonSimpleScale.hpp"

#include <algorithm>

#include "engine/async/Async.hpp"
#include "engine/core/World.hpp"
#include "zubkit/buttons/ZubLookTiming.hpp"

namespace Zubkit {

void ZubButtonSimpleScale::OnStartEnterAnim(ButtonAnimationEvent ev) {
  // First lasts 0 ms, so this snaps to the First look (unless a move is under
  // way) and the second call runs from there to `ev`.
  OnEventSend(ButtonAnimationEvent::First);
  OnEventSend(ev);
}

void ZubButtonSimpleScale::OnEventSend(ButtonAnimationEvent ev) {
  // Without a look or a target there is nothing to move.
  engine::SceneObject* target = scaleChangeTransform.Get();
  if (!so || target == nullptr) return;
  startScale = target->GetTransform().LocalScale().x;
  endScale = so->GetScale(ev);
  duraiton = timeLeft = static_cast<float>(so->GetMiliDuration(ev)) * 0.001f;
  if (transition) return;  // the running routine picks up the new ends and times
  if (duraiton != 0.0f) {
    transition = true;
    engine::Async::Run(*this, Transition());
  } else {
    Apply(endScale);
  }
}

std::int32_t ZubButtonSimpleScale::GetMiliDuration(ButtonAnimationEvent ev) const {
  return so ? so->GetMiliDuration(ev) : 0;
}

void ZubButtonSimpleScale::Apply(float scale) {
  if (engine::SceneObject* target = scaleChangeTransform.Get()) {
    target->GetTransform().SetLocalScale(engine::Vector3(scale));
  }
}

engine::Task ZubButtonSimpleScale::Transition() {
  // The routine is bound to this handler; it also ends with the button driving it.
  const engine::CancellationToken token =
      Provider ? engine::CancellationToken::OnDestroy(*Provider.Get())
               : engine::CancellationToken::None();
  for (;;) {
    if (co_await engine::Async::NextFrame(token).SuppressCancellationThrow()) {
      // Cleared so that a later state change can start a fresh routine.
      transition = false;
      co_return;
    }
    const float t = StepTransition(timeLeft, duraiton, GetWorld().GetTime().deltaTime);
    // The end exactly, not start + (end - start) rounded.
    Apply(t == 1.0f ? endScale : startScale + (endScale - startScale) * t);
    if (timeLeft == 0.0f) {
      transition = false;
      co_return;
    }
  }
}

}  // namespace Zubkit
