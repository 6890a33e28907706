#include "zubkit/buttons/ZubButtonEvents.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/async/Async.hpp"
#include "engine/core/SceneObject.hpp"

namespace Zubkit {

IZubButton_GetDuration* ZubButtonEvents::SyncTarget() const {
  return GetSceneObject().GetComponent<IZubButton_GetDuration>();
}

std::string ZubButtonEvents::SyncTargetName() const {
  const IZubButton_GetDuration* target = SyncTarget();
  if (target == nullptr) return "Missing";
  const char* mangled = typeid(*target).name();
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && plain ? plain.get() : mangled;
  // Authors know the library's types by their short names.
  if (const std::size_t colons = name.rfind("::"); colons != std::string::npos) {
    name.erase(0, colons + 2);
  }
  return name;
}

void ZubButtonEvents::OnStartEnterAnim(ButtonAnimationEvent ev) {
  Receive(ButtonAnimationEvent::First);
  Receive(ev);
}

void ZubButtonEvents::Receive(ButtonAnimationEvent s) {
  if (!HasAny(s, EventNames)) return;
  if (WaitMode == EnWaitMode::AutoSync && SyncTarget() != nullptr) {
    engine::Async::Run(*this, Delayed(s));
  } else if (WaitMode == EnWaitMode::WriteHere && DelayMiliSeconds > 0) {
    engine::Async::Run(*this, Delayed(s));
  } else {
    // NoWait, AutoSync with nothing to sync to, WriteHere without a delay.
    Events.Invoke();
  }
}

// Bound to this relay: Events lives in it, so a relay destroyed during the wait
// has nothing left to invoke.
engine::Task ZubButtonEvents::Delayed(ButtonAnimationEvent s) {
  int wait = DelayMiliSeconds;
  if (WaitMode == EnWaitMode::AutoSync) {
    const IZubButton_GetDuration* target = SyncTarget();
    wait = target != nullptr ? target->GetMiliDuration(s) : 0;
  }
  co_await engine::Async::Delay(wait);
  Events.Invoke();
}

}  // namespace Zubkit
