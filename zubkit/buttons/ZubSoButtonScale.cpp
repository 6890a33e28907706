#include "zubkit/buttons/ZubSoButtonScale.hpp"

#include "zubkit/buttons/ZubLookTiming.hpp"

namespace Zubkit {

float ZubSoButtonScale::GetScale(ButtonAnimationEvent ev) const {
  switch (ev) {
    case ButtonAnimationEvent::First:
      return First_scale;
    case ButtonAnimationEvent::Idle:
      return Idle_scale;
    case ButtonAnimationEvent::Hover:
      return Hover_scale;
    case ButtonAnimationEvent::Down:
      return Down_scale;
    case ButtonAnimationEvent::Cancel:
      return Cancel_scale;
    case ButtonAnimationEvent::Click:
      return Click_scale;
    case ButtonAnimationEvent::Disable:
      return Disable_scale;
    default:
      return 1.0f;
  }
}

std::int32_t ZubSoButtonScale::GetMiliDuration(ButtonAnimationEvent ev) const {
  return LookMiliDuration(*this, ev);
}

ZubSoButtonScale ZubSoButtonScale::Read(const engine::JsonReader& r) {
  // Every field is required: a look with a forgotten state should stop start-up,
  // not quietly fall back to 1.
  // Milliseconds: a minute is far past any button move, and the sum of a few
  // stays well inside an int.
  constexpr engine::Limits<int> kDuration{0, 60000};
  // 0 hides the button; a negative scale would mirror it.
  constexpr engine::Limits<float> kScale{0.0f, 100.0f};
  ZubSoButtonScale so;
  so.First_scale = r.Required<float>("First_scale", kScale);
  so.Idle_duration = r.Required<int>("Idle_duration", kDuration);
  so.Idle_scale = r.Required<float>("Idle_scale", kScale);
  so.Hover_duration = r.Required<int>("Hover_duration", kDuration);
  so.Hover_scale = r.Required<float>("Hover_scale", kScale);
  so.Down_duration = r.Required<int>("Down_duration", kDuration);
  so.Down_scale = r.Required<float>("Down_scale", kScale);
  so.Cancel_duration = r.Required<int>("Cancel_duration", kDuration);
  so.Cancel_scale = r.Required<float>("Cancel_scale", kScale);
  so.Click_duration = r.Required<int>("Click_duration", kDuration);
  so.Click_scale = r.Required<float>("Click_scale", kScale);
  so.Disable_duration = r.Required<int>("Disable_duration", kDuration);
  so.Disable_scale = r.Required<float>("Disable_scale", kScale);
  return so;
}

}  // namespace Zubkit
