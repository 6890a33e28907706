#pragma once
// Timing shared by the scale and tint looks: which duration a state has, and
// how far a running transition is after one more frame.
#include <algorithm>
#include <cstdint>

#include "zubkit/buttons/ButtonAnimationEvent.hpp"

namespace Zubkit {

// The per-state duration of a look asset (ZubSoButtonScale, ZubSoButtonTint),
// whose duration fields share their names.
template <class Look>
std::int32_t LookMiliDuration(const Look& look, ButtonAnimationEvent ev) {
  switch (ev) {
    case ButtonAnimationEvent::First: return look.First_duration();
    case ButtonAnimationEvent::Idle: return look.Idle_duration;
    case ButtonAnimationEvent::Hover: return look.Hover_duration;
    case ButtonAnimationEvent::Down: return look.Down_duration;
    case ButtonAnimationEvent::Cancel: return look.Cancel_duration;
    case ButtonAnimationEvent::Click: return look.Click_duration;
    case ButtonAnimationEvent::Disable: return look.Disable_duration;
    default: return 100;
  }
}

// Counts `timeLeft` down by one frame and returns the progress 0..1 of a
// transition lasting `duration` seconds (1 at once for a zero duration).
inline float StepTransition(float& timeLeft, float duration, float deltaTime) {
  timeLeft = std::max(timeLeft - deltaTime, 0.0f);
  return duration == 0.0f ? 1.0f : std::clamp(1.0f - timeLeft / duration, 0.0f, 1.0f);
}

}  // namespace Zubkit
