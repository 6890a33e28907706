/*
 * Plays a scripted pointer into the world's input state, cycling through glide, press and hold,
 * release and rest, then on to the next stop. A key press ends the tour by disabling the
 * component.
 */
#include "zubkit/scenes/FingerTour.hpp"

#include <algorithm>

#include "engine/core/World.hpp"

namespace Zubkit::gallery {

void FingerTour::Awake() {
  from_ = start;
  position_ = start;
}

engine::Vector2 FingerTour::StopPoint() const {
  if (stops.empty()) return start;
  // The counter is never wrapped; the modulo picks the stop, so with 3 stops a next_ of 4 means
  // stops[1].
  const engine::RectTransform* stop = stops[next_ % stops.size()].Get();
  return stop != nullptr ? stop->WorldRect().center() : start;
}

void FingerTour::LateUpdate() {
  engine::InputState& input = GetWorld().GetInput();
  if (input.AnyKeyDown()) {
    SetEnabled(false);
    return;
  }
  elapsed_ += GetWorld().GetTime().deltaTime;
  switch (phase_) {
    case Phase::Glide: {
      const float t = std::clamp(elapsed_ / glideSeconds, 0.0f, 1.0f);
      // Smoothstep, slow at both ends: t 0.25 gives about 0.156, t 0.5 gives 0.5.
      const float eased = t * t * (3.0f - 2.0f * t);
      position_ = from_ + (StopPoint() - from_) * eased;
      input.PointerMoved(position_);
      if (t >= 1.0f) {
        phase_ = Phase::Hold;
        elapsed_ = 0.0f;
        holding_ = true;
        input.PointerPressed(position_);
      }
      break;
    }
    case Phase::Hold:
      if (elapsed_ >= holdSeconds) {
        phase_ = Phase::Rest;
        elapsed_ = 0.0f;
        holding_ = false;
        input.PointerReleased(position_);
      }
      break;
    case Phase::Rest:
      if (elapsed_ >= restSeconds) {
        phase_ = Phase::Glide;
        elapsed_ = 0.0f;
        from_ = position_;
        ++next_;
      }
      break;
  }
}

// Stopping in mid-hold must still send the release, or the pointer would stay pressed.
void FingerTour::OnDisable() {
  if (!holding_) return;
  holding_ = false;
  GetWorld().GetInput().PointerReleased(position_);
}

}  // namespace Zubkit::gallery
