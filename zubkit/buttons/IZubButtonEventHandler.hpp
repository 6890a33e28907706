#pragma once
// What a button tells the components beside it that draw its look. The button
// gathers every component of its own object that implements this when it
// initialises, hands each itself as Provider, and from then on calls them in
// component order.
#include "zubkit/buttons/ButtonAnimationEvent.hpp"

namespace Zubkit {

class ZubButton;

class IZubButtonEventHandler {
 public:
  virtual ~IZubButtonEventHandler() = default;
  // The button that drives this handler; set by that button when it initialises.
  virtual void SetProvider(ZubButton* value) = 0;
  // The enter animation starts in `ev` (Idle or Disable). Handlers treat it as
  // First followed by `ev`: the look snaps to its First form and runs on to `ev`.
  virtual void OnStartEnterAnim(ButtonAnimationEvent ev) = 0;
  // The button changed to state `ev`.
  virtual void OnEventSend(ButtonAnimationEvent ev) = 0;
  // ON or OFF was signalled (radio, toggle).
  virtual void OnEventSend_ON_OFF(ButtonAnimationEvent ev) = 0;
};

}  // namespace Zubkit
