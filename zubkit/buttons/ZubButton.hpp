#pragma once
// A pointer-driven button that draws nothing itself: it keeps one look state,
// moves between states on the event system's pointer and drag callbacks, and
// tells every handler on its own object (scale, tint, clips, relays) of each
// change. An optional extra function (radio, toggle) hears each click.
//
// Transitions (anything not listed keeps the state and sends nothing):
//   enter      Idle -> Hover; Click -> Hover unless ClickKeep is Lv2
//   down       any state -> Down
//   up         Down -> Click, then onClick, then the extra function
//   begin drag any state -> Cancel
//   end drag   Cancel -> Idle (even while disabled)
//   exit       -> Idle, except from Cancel, and from Click unless ClickKeep is Lv0
//              (sent again when already Idle)
// While the component is disabled every callback but end drag is ignored.
#include <cstdint>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "zubkit/buttons/ButtonAnimationEvent.hpp"
#include "zubkit/buttons/IZubButtonEventHandler.hpp"

namespace Zubkit {

class ZubButton_ExtraFunction;
class ZubButtonSimpleTint;
class ZubButtonSimpleScale;
class ZubButtonEvents;
class ZubButton_ScrollView;
class ZubButtonRadio;
class ZubButtonToggle;

class ZubButton : public engine::Component,
                  public engine::IPointerEnterHandler,
                  public engine::IPointerExitHandler,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
 public:
  // How long the Click look stays after a click.
  enum class EnClickKeep : std::int32_t {
    Lv0_マウスExitで解除 = 0,  // until the pointer leaves
    Lv1_再Hoverで解除 = 1,     // until the pointer comes back (to Hover)
    Lv2_再Downで解除 = 2,      // until the next press
  };

  EnClickKeep ClickKeep = EnClickKeep::Lv1_再Hoverで解除;
  ButtonAnimationEvent state = ButtonAnimationEvent::First;
  // Found by Init.
  engine::Handle<ZubButton_ExtraFunction> extraFunction;
  engine::Event<> onClick;
  // Found by Init, in component order.
  std::vector<engine::Handle<IZubButtonEventHandler>> eventHandler;
  // When set, being enabled does not start the enter animation (a group starts it later).
  bool requiredDelay = false;
  bool inited = false;

  // Gathers the handlers and the extra function once; later calls do nothing.
  void Init();
  // Restarts the look from First into Idle (enabled) or Disable (not enabled).
  void StartEnterAnim();
  // ON (true) or OFF (false) to every handler; the state does not change.
  void SendEvent_ON_OFF(bool flg);
  void SetRequireDelay(bool flg) { requiredDelay = flg; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  // Does nothing: having it makes this button the one that takes its drags.
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  // Authoring: each adds one component to this button's object and returns it.
  ZubButtonSimpleTint* AddSimpleTint();
  ZubButtonSimpleScale* AddSimpleScale();
  ZubButtonEvents* AddEvents();
  ZubButton_ScrollView* AddScrollView();
  ZubButtonRadio* AddRadio();
  ZubButtonToggle* AddToggle();

 private:
  // The component's own enabled flag, not whether its object is active.
  bool interactive() const { return Enabled(); }
  // Sends `state` to every handler, in order.
  void OnStateChange();
  void ChangeState(ButtonAnimationEvent next);
};

}  // namespace Zubkit
