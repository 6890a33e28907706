#pragma once
// The looks a button moves through, one bit each, so that a handler can keep a
// set of them as a mask. ON and OFF are switch signals (radio, toggle) and never
// a button's state.
#include <array>
#include <cstdint>
#include <string>

namespace Zubkit {

enum class ButtonAnimationEvent : std::int32_t {
  First = 2,
  Idle = 4,
  Hover = 8,
  Down = 16,
  Cancel = 32,
  Click = 64,
  Disable = 128,
  ON = 256,
  OFF = 512,
};

// Every member in value order.
inline constexpr std::array<ButtonAnimationEvent, 9> kButtonAnimationEvents{
    ButtonAnimationEvent::First,   ButtonAnimationEvent::Idle,   ButtonAnimationEvent::Hover,
    ButtonAnimationEvent::Down,    ButtonAnimationEvent::Cancel, ButtonAnimationEvent::Click,
    ButtonAnimationEvent::Disable, ButtonAnimationEvent::ON,     ButtonAnimationEvent::OFF,
};

constexpr std::int32_t ToBits(ButtonAnimationEvent ev) { return static_cast<std::int32_t>(ev); }
constexpr ButtonAnimationEvent operator|(ButtonAnimationEvent a, ButtonAnimationEvent b) {
  return static_cast<ButtonAnimationEvent>(ToBits(a) | ToBits(b));
}
constexpr ButtonAnimationEvent operator&(ButtonAnimationEvent a, ButtonAnimationEvent b) {
  return static_cast<ButtonAnimationEvent>(ToBits(a) & ToBits(b));
}
constexpr ButtonAnimationEvent operator~(ButtonAnimationEvent a) {
  return static_cast<ButtonAnimationEvent>(~ToBits(a));
}
// True when the two share at least one bit.
constexpr bool HasAny(ButtonAnimationEvent a, ButtonAnimationEvent b) {
  return (ToBits(a) & ToBits(b)) != 0;
}

// The member's own name ("First" .. "OFF"); a value that is no single member
// (a mask) reads as its number.
std::string ToString(ButtonAnimationEvent ev);

}  // namespace Zubkit
