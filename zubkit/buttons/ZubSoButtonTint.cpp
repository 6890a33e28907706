#include "zubkit/buttons/ZubSoButtonTint.hpp"

#include "zubkit/buttons/ZubLookTiming.hpp"

namespace Zubkit {

engine::Color ZubSoButtonTint::GetColor(ButtonAnimationEvent ev) const {
  switch (ev) {
    case ButtonAnimationEvent::First:
      return First_color;
    case ButtonAnimationEvent::Idle:
      return Idle_color;
    case ButtonAnimationEvent::Hover:
      return Hover_color;
    case ButtonAnimationEvent::Down:
      return Down_color;
    case ButtonAnimationEvent::Cancel:
      return Cancel_color;
    case ButtonAnimationEvent::Click:
      return Click_color;
    case ButtonAnimationEvent::Disable:
      return Disable_color;
    default:
      return engine::Color::Clear();
  }
}

std::int32_t ZubSoButtonTint::GetMiliDuration(ButtonAnimationEvent ev) const {
  return LookMiliDuration(*this, ev);
}

ZubSoButtonTint ZubSoButtonTint::Read(const engine::JsonReader& r) {
  // Every field is required: a look with a forgotten state should stop start-up,
  // not quietly fall back to white.
  // Milliseconds: a minute is far past any button move, and the sum of a few
  // stays well inside an int.
  constexpr engine::Limits<int> kDuration{0, 60000};
  ZubSoButtonTint so;
  so.First_color = r.Required<engine::Color>("First_color");
  so.Idle_duration = r.Required<int>("Idle_duration", kDuration);
  so.Idle_color = r.Required<engine::Color>("Idle_color");
  so.Hover_duration = r.Required<int>("Hover_duration", kDuration);
  so.Hover_color = r.Required<engine::Color>("Hover_color");
  so.Down_duration = r.Required<int>("Down_duration", kDuration);
  so.Down_color = r.Required<engine::Color>("Down_color");
  so.Cancel_duration = r.Required<int>("Cancel_duration", kDuration);
  so.Cancel_color = r.Required<engine::Color>("Cancel_color");
  so.Click_duration = r.Required<int>("Click_duration", kDuration);
  so.Click_color = r.Required<engine::Color>("Click_color");
  so.Disable_duration = r.Required<int>("Disable_duration", kDuration);
  so.Disable_color = r.Required<engine::Color>("Disable_color");
  return so;
}

}  // namespace Zubkit
