#pragma once
// Passes the drags its button takes on to the scroll view around it, so that a
// list of buttons still scrolls when a drag starts on one of them (the button
// itself turns the press into Cancel).
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/EventHandlers.hpp"
#include "engine/ui/ScrollView.hpp"

namespace Zubkit {

class ZubButton_ScrollView : public engine::Component,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler {
 public:
  // The nearest scroll view at or above this object, looked up on first use and kept.
  engine::ScrollView* ScrollRect();

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

 private:
  engine::Handle<engine::ScrollView> scrollRect_;
};

}  // namespace Zubkit
