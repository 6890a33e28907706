#include "zubkit/buttons/ZubButton.hpp"

#include "engine/core/SceneObject.hpp"
#include "zubkit/buttons/ZubButtonEvents.hpp"
#include "zubkit/buttons/ZubButtonRadio.hpp"
#include "zubkit/buttons/ZubButtonSimpleScale.hpp"
#include "zubkit/buttons/ZubButtonSimpleTint.hpp"
#include "zubkit/buttons/ZubButtonToggle.hpp"
#include "zubkit/buttons/ZubButton_ExtraFunction.hpp"
#include "zubkit/buttons/ZubButton_ScrollView.hpp"

namespace Zubkit {

using Ev = ButtonAnimationEvent;

void ZubButton::Init() {
  if (inited) return;
  inited = true;
  eventHandler.clear();
  for (IZubButtonEventHandler* h : GetSceneObject().GetComponents<IZubButtonEventHandler>()) {
    eventHandler.emplace_back(h);
  }
  extraFunction.Reset(GetSceneObject().GetComponent<ZubButton_ExtraFunction>());
  // Handles, not the raw list: a handler may be destroyed while this button lives.
  for (const auto& h : eventHandler) {
    if (IZubButtonEventHandler* handler = h.Get()) handler->SetProvider(this);
  }
}

void ZubButton::OnStateChange() {
  // By index: a handler may not add to the list, but it may destroy itself.
  for (std::size_t i = 0; i < eventHandler.size(); ++i) {
    if (IZubButtonEventHandler* h = eventHandler[i].Get()) h->OnEventSend(state);
  }
}

void ZubButton::ChangeState(Ev next) {
  state = next;
  OnStateChange();
}

void ZubButton::StartEnterAnim() {
  state = interactive() ? Ev::Idle : Ev::Disable;
  for (std::size_t i = 0; i < eventHandler.size(); ++i) {
    if (IZubButtonEventHandler* h = eventHandler[i].Get()) h->OnStartEnterAnim(state);
  }
}

void ZubButton::SendEvent_ON_OFF(bool flg) {
  const Ev ev = flg ? Ev::ON : Ev::OFF;
  for (std::size_t i = 0; i < eventHandler.size(); ++i) {
    if (IZubButtonEventHandler* h = eventHandler[i].Get()) h->OnEventSend_ON_OFF(ev);
  }
}

// --- Lifecycle ---------------------------------------------------------------------

void ZubButton::Awake() {
  Init();
  // An enabled button gets its enter animation from OnEnable; a disabled one
  // never gets OnEnable, so it shows Disable from here.
  if (!interactive()) StartEnterAnim();
}

void ZubButton::OnEnable() {
  if (!requiredDelay) StartEnterAnim();
}

// Disabling the component shows Disable; deactivating the object leaves the
// component enabled, which resets the look to Idle for the next showing.
void ZubButton::OnDisable() { StartEnterAnim(); }

// --- Pointer -----------------------------------------------------------------------

void ZubButton::OnPointerEnter(engine::PointerEventData& /*eventData*/) {
  if (!interactive()) return;
  if (state == Ev::Click) {
    if (ClickKeep == EnClickKeep::Lv2_再Downで解除) return;
    ChangeState(Ev::Hover);
  } else if (state == Ev::Idle) {
    ChangeState(Ev::Hover);
  }
}

void ZubButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  if (!interactive()) return;
  ChangeState(Ev::Down);
}

void ZubButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (!interactive() || state != Ev::Down) return;
  // Handlers see Click first, then the listeners run, then the extra function.
  ChangeState(Ev::Click);
  onClick.Invoke();
  if (ZubButton_ExtraFunction* extra = extraFunction.Get()) extra->OnClick();
}

void ZubButton::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
  if (!interactive()) return;
  ChangeState(Ev::Cancel);
}

void ZubButton::OnDrag(engine::PointerEventData& /*eventData*/) {}

void ZubButton::OnEndDrag(engine::PointerEventData& /*eventData*/) {
  if (state == Ev::Cancel) ChangeState(Ev::Idle);
}

void ZubButton::OnPointerExit(engine::PointerEventData& /*eventData*/) {
  if (!interactive() || state == Ev::Cancel) return;
  if (state == Ev::Click && ClickKeep != EnClickKeep::Lv0_マウスExitで解除) return;
  ChangeState(Ev::Idle);
}

// --- Authoring -----------------------------------------------------------------------

ZubButtonSimpleTint* ZubButton::AddSimpleTint() {
  return GetSceneObject().AddComponent<ZubButtonSimpleTint>();
}
ZubButtonSimpleScale* ZubButton::AddSimpleScale() {
  return GetSceneObject().AddComponent<ZubButtonSimpleScale>();
}
ZubButtonEvents* ZubButton::AddEvents() { return GetSceneObject().AddComponent<ZubButtonEvents>(); }
ZubButton_ScrollView* ZubButton::AddScrollView() {
  return GetSceneObject().AddComponent<ZubButton_ScrollView>();
}
ZubButtonRadio* ZubButton::AddRadio() { return GetSceneObject().AddComponent<ZubButtonRadio>(); }
ZubButtonToggle* ZubButton::AddToggle() { return GetSceneObject().AddComponent<ZubButtonToggle>(); }

}  // namespace Zubkit
