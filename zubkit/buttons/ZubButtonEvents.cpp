#include "zubkit/buttons/ZubButtonEvents.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/async/Async.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"

namespace Zubkit {
namespace {

// Not a member and holding nothing of the relay, so that nothing binds it to
// the relay's lifetime or lets it touch a destroyed relay: it owns a share of
// the listeners and the wait's length, and that is all it needs.
engine::Task InvokeAfter(std::shared_ptr<engine::Event<>> events, int miliSeconds) {
  co_await engine::Async::Delay(miliSeconds);
  events->Invoke();
}

}  // namespace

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
  const IZubButton_GetDuration* target = WaitMode == EnWaitMode::AutoSync ? SyncTarget() : nullptr;
  if (target != nullptr) {
    // Taken now: the look may be gone by the time the wait ends.
    InvokeLater(target->GetMiliDuration(s));
  } else if (WaitMode == EnWaitMode::WriteHere && DelayMiliSeconds > 0) {
    InvokeLater(DelayMiliSeconds);
  } else {
    // NoWait, AutoSync with nothing to sync to, WriteHere without a delay.
    Events.Invoke();
  }
}

void ZubButtonEvents::InvokeLater(int miliSeconds) {
  // An unbound routine starts on the current world. That is this relay's during
  // its own frame, but a test or tool may have made another one current since.
  engine::World* previous = engine::World::CurrentOrNull();
  GetWorld().MakeCurrent();
  engine::Async::Run(InvokeAfter(events_, miliSeconds));
  if (previous != nullptr) previous->MakeCurrent();
}

}  // namespace Zubkit
