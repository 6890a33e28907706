#pragma once
// Invokes Events when the button reaches one of the chosen states, at once or
// after a wait. AutoSync waits as long as the look's transition for that state
// on this object (the first scale or tint handler here), so the event fires
// when the press or click animation has finished; WriteHere waits a fixed time.
// A wait is tied to no object: it runs to its end and invokes Events even when
// the relay is destroyed meanwhile (listeners owned by a destroyed object drop
// out as they always do).
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "zubkit/buttons/IZubButtonEventHandler.hpp"
#include "zubkit/buttons/IZubButton_GetDuration.hpp"
#include "zubkit/buttons/ZubButton.hpp"

namespace Zubkit {

class ZubButtonEvents : public engine::Component, public IZubButtonEventHandler {
  // The listeners, shared with the waits under way so that they outlive the relay.
  // Declared first: Events refers to it.
  std::shared_ptr<engine::Event<>> events_ = std::make_shared<engine::Event<>>();

 public:
  enum class EnWaitMode : std::int32_t { NoWait = 0, AutoSync = 1, WriteHere = 2 };

  engine::Handle<ZubButton> Provider;
  // The states that fire Events.
  ButtonAnimationEvent EventNames = static_cast<ButtonAnimationEvent>(0);
  EnWaitMode WaitMode = EnWaitMode::AutoSync;
  // The wait under WriteHere.
  int DelayMiliSeconds = 0;
  engine::Event<>& Events = *events_;

  bool IsAutoSync() const { return WaitMode == EnWaitMode::AutoSync; }
  bool IsWriteHere() const { return WaitMode == EnWaitMode::WriteHere; }
  // The sync target's type name, or "Missing" when there is none (for authoring tools).
  std::string SyncTargetName() const;

  void SetProvider(ZubButton* value) override { Provider.Reset(value); }
  void OnStartEnterAnim(ButtonAnimationEvent ev) override;
  void OnEventSend(ButtonAnimationEvent ev) override { Receive(ev); }
  void OnEventSend_ON_OFF(ButtonAnimationEvent ev) override { Receive(ev); }

 private:
  // The first component on this object that knows its transition times, or null.
  IZubButton_GetDuration* SyncTarget() const;
  void Receive(ButtonAnimationEvent s);
  // Invokes Events after `miliSeconds` of scaled time, from a routine bound to nothing.
  void InvokeLater(int miliSeconds);
};

}  // namespace Zubkit
