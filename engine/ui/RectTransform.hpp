#pragma once
// The layout rectangle of a UI element: anchors in the parent's rectangle, a
// pivot, an anchored position and a size delta, as a component beside the
// object's Transform.
//
// The Transform stays the one truth for where the element is: the anchored
// position is read from the Transform's local position relative to the
// anchor reference point (the pivot's place between the anchors in the
// parent rectangle). When a parent rectangle, the anchors or the pivot change,
// the element is shifted so that its anchored position holds. So tweens and
// code may move the Transform freely, and a canvas's elements have world
// positions in screen pixels (see Canvas).
//
// Reparenting keeps the world position (the anchored position is re-read
// against the new parent).
#include <array>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  const Vector2& AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& v);
  const Vector2& AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& v);
  void SetAnchors(const Vector2& min, const Vector2& max);
  Vector2 Pivot() const;
  void SetPivot(const Vector2& v);
  Vector2 AnchoredPosition() const;
  void SetAnchoredPosition(const Vector2& v);
  const Vector2& SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& v);
  // Lower-left corner relative to the lower-left anchor, and upper-right
  // corner relative to the upper-right anchor.
  Vector2 OffsetMin() const;
  void SetOffsetMin(const Vector2& v);
  Vector2 OffsetMax() const;
  void SetOffsetMax(const Vector2& v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space (the pivot at the origin).
  Rect GetRect() const;
  Vector2 Size() const;
  // The four corners in world space (UI: screen pixels): bottom-left,
  // top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetWorldCorners() const;
  // Bounding rectangle of the world corners.
  Rect WorldRect() const;
  // Where a screen point falls on this element's plane, in local space.
  bool ScreenPointToLocal(const Vector2& screen, Vector2& local, Vector3* world = nullptr) const;
  bool ContainsScreenPoint(const Vector2& screen) const;

  // The rectangle transform of the parent object, if it has one.
  RectTransform* ParentRect() const;
  // Re-anchors this element and everything below it after a parent's
  // rectangle changed outside the setters (the screen was resized).
  void RefreshLayout();

  // Called by a root canvas, which sizes and places its own rectangle.
  void SetDrivenBy(Canvas* canvas);
  bool IsDriven() const;

 private:
  Vector2 AnchorReference() const;
  void EnsurePlaced() const;
  void Reanchor();
  void ReanchorChildren();
  Vector2 ParentSize() const;
  Rect ParentRectLocal() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  Handle<Canvas> drivenBy_;
  // The anchor reference the Transform's local position is measured from,
  // and the parent it was taken in.
  mutable Vector2 anchorRef_{0.0f};
  mutable Handle<SceneObject> refParent_;
  mutable bool placed_ = false;
  mutable Handle<RectTransform> parentRect_;
};

}  // namespace engine
