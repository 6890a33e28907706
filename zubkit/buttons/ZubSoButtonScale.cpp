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
  ZubSoButtonScale so;
  so.First_scale = r.Required<float>("First_scale");
  so.Idle_duration = r.Required<int>("Idle_duration");
  so.Idle_scale = r.Required<float>("Idle_scale");
  so.Hover_duration = r.Required<int>("Hover_duration");
  so.Hover_scale = r.Required<float>("Hover_scale");
  so.Down_duration = r.Required<int>("Down_duration");
  so.Down_scale = r.Required<float>("Down_scale");
  so.Cancel_duration = r.Required<int>("Cancel_duration");
  so.Cancel_scale = r.Required<float>("Cancel_scale");
  so.Click_duration = r.Required<int>("Click_duration");
  so.Click_scale = r.Required<float>("Click_scale");
  so.Disable_duration = r.Required<int>("Disable_duration");
  so.Disable_scale = r.Required<float>("Disable_scale");
  return so;
}

}  // namespace Zubkit
