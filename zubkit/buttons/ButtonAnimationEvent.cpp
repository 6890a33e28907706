/*
 * Turns a ButtonAnimationEvent into text by exact match on its named values, with a number for the
 * rest.
 */
#include "zubkit/buttons/ButtonAnimationEvent.hpp"

namespace Zubkit {

std::string ToString(ButtonAnimationEvent ev) {
  switch (ev) {
    case ButtonAnimationEvent::First:
      return "First";
    case ButtonAnimationEvent::Idle:
      return "Idle";
    case ButtonAnimationEvent::Hover:
      return "Hover";
    case ButtonAnimationEvent::Down:
      return "Down";
    case ButtonAnimationEvent::Cancel:
      return "Cancel";
    case ButtonAnimationEvent::Click:
      return "Click";
    case ButtonAnimationEvent::Disable:
      return "Disable";
    case ButtonAnimationEvent::ON:
      return "ON";
    case ButtonAnimationEvent::OFF:
      return "OFF";
  }
  // Reached by a value equal to none of the cases. With no default label, compilers can warn when
  // a new enumerator lacks one.
  return std::to_string(ToBits(ev));
}

}  // namespace Zubkit
