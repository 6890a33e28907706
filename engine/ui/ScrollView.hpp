#pragma once
// A scrolling area: dragging moves the content rectangle inside the viewport
// along the enabled axes. Clamped movement keeps the viewport covered by the
// content (content smaller than the viewport stays put, placed by its pivot).
// The drag handlers are public so that objects inside (buttons that take drags
// themselves) can pass their drags on.
#include "engine/core/Component.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/math/Rect.hpp"
#include "engine/ui/EventHandlers.hpp"

namespace engine {

class RectTransform;

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content);
  // The visible area; its own rectangle when none is set.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport);
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  MovementType GetMovementType() const { return movement_; }
  void SetMovementType(MovementType m) { movement_ = m; }
  bool Dragging() const { return dragging_; }

  // 0..1 per axis: 0 with the content's lower-left edge at the viewport's,
  // 1 with its upper-right edge there.
  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(const Vector2& position);
  // Invoked with the normalized position whenever the content moves.
  Event<Vector2>& OnValueChanged() { return onValueChanged_; }

  void OnDisable() override;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

 private:
  // Content and viewport bounds in the content's parent space, where the
  // content's anchored position lives.
  bool Bounds(Rect& content, Rect& view) const;
  bool PointerInContentSpace(const Vector2& screen, Vector2& local) const;
  // Moves the content to the anchored position, clamped if so set.
  void MoveContentTo(Vector2 anchored);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_ = MovementType::Clamped;
  bool dragging_ = false;
  Vector2 pointerStart_{0.0f};
  Vector2 contentStart_{0.0f};
  Event<Vector2> onValueChanged_;
};

}  // namespace engine
