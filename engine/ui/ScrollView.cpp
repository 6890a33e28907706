/*
 * Scrolls a content rectangle by dragging or by a normalized position. Both ways end in one move
 * routine, which applies the axis switches and the clamping, sets the anchored position and then
 * tells listeners. Bounds are compared in the content's parent space, where a change of anchored
 * position shifts them by the same amount.
 */
#include "engine/ui/ScrollView.hpp"

#include <algorithm>

#include "engine/core/SceneObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace engine {
namespace {

// Bounds of a rectangle transform's corners, seen from another transform.
Rect BoundsIn(const RectTransform& rect, const Transform& space) {
  const auto corners = rect.GetWorldCorners();
  const Matrix4x4 toSpace = space.WorldToLocalMatrix();
  Vector2 lo{0.0f};
  Vector2 hi{0.0f};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vector2 p(MultiplyPoint(toSpace, corners[i]));
    // The first corner seeds both limits, so the zero start values never widen the bounds.
    lo = i == 0 ? p : glm::min(lo, p);
    hi = i == 0 ? p : glm::max(hi, p);
  }
  return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace

void ScrollView::SetContent(RectTransform* content) { content_.Reset(content); }
void ScrollView::SetViewport(RectTransform* viewport) { viewport_.Reset(viewport); }

RectTransform* ScrollView::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return GetSceneObject().GetComponent<RectTransform>();
}

bool ScrollView::Bounds(Rect& content, Rect& view) const {
  const RectTransform* c = content_.Get();
  const RectTransform* v = Viewport();
  if (c == nullptr || v == nullptr) return false;
  const Transform* parent = c->GetTransform().Parent();
  if (parent == nullptr) return false;
  content = BoundsIn(*c, *parent);
  view = BoundsIn(*v, *parent);
  return true;
}

bool ScrollView::PointerInContentSpace(const Vector2& screen, Vector2& local) const {
  const RectTransform* c = content_.Get();
  if (c == nullptr) return false;
  const RectTransform* parent = c->ParentRect();
  // Without a rectangle parent, the content moves in screen units.
  if (parent == nullptr) {
    local = screen;
    return true;
  }
  return parent->ScreenPointToLocal(screen, local);
}

void ScrollView::MoveContentTo(Vector2 anchored) {
  RectTransform* c = content_.Get();
  if (c == nullptr) return;
  const Vector2 current = c->AnchoredPosition();
  // A disabled axis keeps its present position as the target, though clamping below may still
  // correct it.
  if (!horizontal_) anchored.x = current.x;
  if (!vertical_) anchored.y = current.y;
  Rect content, view;
  if (movement_ == MovementType::Clamped && Bounds(content, view)) {
    const Vector2 move = anchored - current;
    for (int a = 0; a < 2; ++a) {
      const float viewMin = view.min()[a], viewSize = view.size()[a];
      float lo = content.min()[a] + move[a];
      float size = content.size()[a];
      // Content smaller than the view counts as view-sized around its pivot.
      if (size < viewSize) {
        // For a view from 0 to 100 and content of size 60 at 10 with pivot 1, the low edge becomes
        // -30 and the high edge 70. The correction of 30 then puts the content at 40 to 100, flush
        // with the upper edge.
        lo -= (viewSize - size) * c->Pivot()[a];
        size = viewSize;
      }
      const float hi = lo + size;
      // The size is now at least the view's, so a gap can open on one side only and a single
      // correction closes it.
      if (lo > viewMin) {
        anchored[a] -= lo - viewMin;
      } else if (hi < viewMin + viewSize) {
        anchored[a] += viewMin + viewSize - hi;
      }
    }
  }
  // Listeners hear nothing when clamping or a disabled axis cancels the whole move.
  if (anchored == current) return;
  c->SetAnchoredPosition(anchored);
  onValueChanged_.Invoke(NormalizedPosition());
}

Vector2 ScrollView::NormalizedPosition() const {
  Rect content, view;
  if (!Bounds(content, view)) return Vector2{0.0f};
  Vector2 out{0.0f};
  for (int a = 0; a < 2; ++a) {
    const float range = content.size()[a] - view.size()[a];
    // A view from 0 to 100 over content from -50 to 250 has a range of 200 and gives 50 / 200 =
    // 0.25. Content that barely exceeds the view, or is smaller, reports 0, which avoids dividing
    // by almost nothing.
    if (range > 1e-4f) out[a] = std::clamp((view.min()[a] - content.min()[a]) / range, 0.0f, 1.0f);
  }
  return out;
}

void ScrollView::SetNormalizedPosition(const Vector2& position) {
  RectTransform* c = content_.Get();
  Rect content, view;
  if (c == nullptr || !Bounds(content, view)) return;
  Vector2 target = c->AnchoredPosition();
  for (int a = 0; a < 2; ++a) {
    const float range = content.size()[a] - view.size()[a];
    if (range <= 0.0f) continue;
    // Inverts the normalized position: 0.25 with a range of 200 puts the low edge 50 below the
    // view's.
    const float wantedMin = view.min()[a] - std::clamp(position[a], 0.0f, 1.0f) * range;
    target[a] += wantedMin - content.min()[a];
  }
  MoveContentTo(target);
}

// Ends a drag in progress, so that enabling the view again does not resume it from old start
// points.
void ScrollView::OnDisable() { dragging_ = false; }

void ScrollView::OnInitializePotentialDrag(PointerEventData& /*eventData*/) {}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left || !IsActiveAndEnabled()) return;
  RectTransform* c = content_.Get();
  // The pointer start is filled in here, and the drag begins only once both start points can be
  // known.
  if (c == nullptr || !PointerInContentSpace(eventData.position, pointerStart_)) return;
  contentStart_ = c->AnchoredPosition();
  dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != InputButton::Left || !IsActiveAndEnabled()) return;
  Vector2 pointer;
  if (!PointerInContentSpace(eventData.position, pointer)) return;
  // Measured from the start of the drag, not the last event, so movement lost to clamping does not
  // build up as an offset between pointer and content.
  MoveContentTo(contentStart_ + (pointer - pointerStart_));
}

void ScrollView::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != InputButton::Left) return;
  dragging_ = false;
}

}  // namespace engine
