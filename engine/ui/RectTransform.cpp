/*
 * Computes UI rectangles from anchors, pivot and size delta, and keeps elements in place relative
 * to their anchors. Sizes are worked out on demand by walking up the parents, while positions live
 * in the Transform. The reference point last used is stored, so a change of layout can be applied
 * as the difference between the old and new reference. Setters therefore record the old reference
 * first, then change the value, then re-anchor what depends on it.
 */
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.hpp"

namespace engine {

// --- Geometry ------------------------------------------------------------------

RectTransform* RectTransform::ParentRect() const {
  Transform* parent = GetTransform().Parent();
  if (parent == nullptr) return nullptr;
  SceneObject* parentObject = &parent->GetSceneObject();
  // The cached handle counts only while it belongs to the current parent object, so reparenting
  // needs no explicit reset. A parent without a rectangle is looked up again on each call.
  RectTransform* cached = parentRect_.Get();
  if (cached != nullptr && &cached->GetSceneObject() == parentObject) return cached;
  RectTransform* found = parentObject->GetComponent<RectTransform>();
  parentRect_.Reset(found);
  return found;
}

void RectTransform::SetDrivenBy(Canvas* canvas) { drivenBy_.Reset(canvas); }
bool RectTransform::IsDriven() const { return drivenBy_.Get() != nullptr; }

Vector2 RectTransform::Pivot() const { return IsDriven() ? Vector2{0.5f} : pivot_; }

Vector2 RectTransform::ParentSize() const {
  const RectTransform* parent = ParentRect();
  return parent != nullptr ? parent->Size() : Vector2{0.0f};
}

Vector2 RectTransform::Size() const {
  if (const Canvas* canvas = drivenBy_.Get()) return canvas->CanvasSize();
  // In a parent 800 wide, anchors at 0 and 1 with a size delta of -20 give a width of 780. Equal
  // anchors make the size delta the whole size.
  return ParentSize() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::GetRect() const {
  const Vector2 s = Size();
  const Vector2 p = Pivot();
  return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

Rect RectTransform::ParentRectLocal() const {
  const RectTransform* parent = ParentRect();
  return parent != nullptr ? parent->GetRect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRectLocal();
  // The pivot picks a point between the anchors. With a parent spanning -400 to 400, anchors 0 and
  // 0.5 and pivot 0.5, the fraction is 0.25 and the reference lies at -200.
  const Vector2 a = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
  return parent.min() + parent.size() * a;
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = GetRect();
  const Matrix4x4 m = GetTransform().LocalToWorldMatrix();
  return {
      MultiplyPoint(m, {r.xMin(), r.yMin(), 0.0f}), MultiplyPoint(m, {r.xMin(), r.yMax(), 0.0f}),
      MultiplyPoint(m, {r.xMax(), r.yMax(), 0.0f}), MultiplyPoint(m, {r.xMax(), r.yMin(), 0.0f})};
}

Rect RectTransform::WorldRect() const {
  const auto c = GetWorldCorners();
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (const Vector3& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect::MinMax(x0, y0, x1, y1);
}

// The screen looks along +Z at the UI, so a screen point is the line
// (x, y, t); it meets the element's plane (local z = 0) at one t.
bool RectTransform::ScreenPointToLocal(const Vector2& screen, Vector2& local,
                                       Vector3* world) const {
  const Matrix4x4 inv = GetTransform().WorldToLocalMatrix();
  // The point has w = 1 and the direction w = 0, so translation affects only the point. Solving
  // a.z + t * b.z = 0 then gives the depth at which the line meets the plane.
  const Vector4 a = inv * Vector4(screen.x, screen.y, 0.0f, 1.0f);
  const Vector4 b = inv * Vector4(0.0f, 0.0f, 1.0f, 0.0f);
  if (std::fabs(b.z) < 1e-9f) return false;  // seen edge-on
  const float t = -a.z / b.z;
  local = Vector2(a.x + t * b.x, a.y + t * b.y);
  if (world != nullptr) *world = {screen.x, screen.y, t};
  return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screen) const {
  Vector2 local;
  return ScreenPointToLocal(screen, local) && GetRect().Contains(local);
}

// --- Anchoring ------------------------------------------------------------------

void RectTransform::EnsurePlaced() const {
  Transform* parent = GetTransform().Parent();
  SceneObject* parentObject = parent != nullptr ? &parent->GetSceneObject() : nullptr;
  // The flag is needed for an element without a parent: its empty handle already matches the null
  // parent before any reference was taken.
  if (placed_ && refParent_.Get() == parentObject) return;
  // First use, or a new parent: take the Transform as it stands.
  anchorRef_ = AnchorReference();
  refParent_.Reset(parentObject);
  placed_ = true;
}

void RectTransform::Reanchor() {
  if (IsDriven()) return;
  // Handles a new parent first; the reference is then current, the comparison below finds no
  // change and the Transform is left alone.
  EnsurePlaced();
  const Vector2 ref = AnchorReference();
  if (ref == anchorRef_) return;
  Transform& t = GetTransform();
  const Vector3 p = t.LocalPosition();
  // If the reference goes from -200 to -300, the local x drops by 100 and the anchored position
  // stays the same.
  t.SetLocalPosition({p.x + ref.x - anchorRef_.x, p.y + ref.y - anchorRef_.y, p.z});
  anchorRef_ = ref;
}

// Descends only through children that have a rectangle of their own; one without ends its branch.
void RectTransform::ReanchorChildren() {
  for (Transform* child : GetTransform().Children()) {
    if (RectTransform* rect = child->GetSceneObject().GetComponent<RectTransform>()) {
      rect->Reanchor();
      rect->ReanchorChildren();
    }
  }
}

void RectTransform::RefreshLayout() {
  Reanchor();
  ReanchorChildren();
}

Vector2 RectTransform::AnchoredPosition() const {
  EnsurePlaced();
  return Vector2(GetTransform().LocalPosition()) - anchorRef_;
}

void RectTransform::SetAnchoredPosition(const Vector2& v) {
  EnsurePlaced();
  Transform& t = GetTransform();
  t.SetLocalPosition({anchorRef_.x + v.x, anchorRef_.y + v.y, t.LocalPosition().z});
}

void RectTransform::SetAnchorMin(const Vector2& v) { SetAnchors(v, anchorMax_); }
void RectTransform::SetAnchorMax(const Vector2& v) { SetAnchors(anchorMin_, v); }

void RectTransform::SetAnchors(const Vector2& min, const Vector2& max) {
  // The old reference must be recorded before the anchors change. On first use it would otherwise
  // be taken with the new anchors, and the element would not shift.
  EnsurePlaced();
  anchorMin_ = min;
  anchorMax_ = max;
  RefreshLayout();
}

void RectTransform::SetPivot(const Vector2& v) {
  // Moving the pivot shifts this element's own reference and also its local rectangle, from which
  // the children's references are measured.
  EnsurePlaced();
  pivot_ = v;
  RefreshLayout();
}

void RectTransform::SetSizeDelta(const Vector2& v) {
  EnsurePlaced();
  sizeDelta_ = v;
  // The size delta plays no part in this element's own reference, so only the children need
  // re-anchoring.
  ReanchorChildren();
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::OffsetMax() const {
  return AnchoredPosition() + sizeDelta_ * (Vector2{1.0f} - pivot_);
}

// Moves the lower-left corner and leaves the upper-right one alone. With anchored position 0, size
// delta 100 and pivot 0.5 the offsets are -50 and 50; setting -30 gives size delta 80 and position
// 10, so the upper offset is still 10 + 40 = 50.
void RectTransform::SetOffsetMin(const Vector2& v) {
  const Vector2 offset = v - OffsetMin();
  const Vector2 position = AnchoredPosition() + offset * (Vector2{1.0f} - pivot_);
  SetSizeDelta(sizeDelta_ - offset);
  SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(const Vector2& v) {
  const Vector2 offset = v - OffsetMax();
  // The mirror case: growth is shared by the pivot fraction, which keeps the lower-left corner
  // fixed.
  const Vector2 position = AnchoredPosition() + offset * pivot_;
  SetSizeDelta(sizeDelta_ + offset);
  SetAnchoredPosition(position);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = axis == Axis::Horizontal ? 0 : 1;
  Vector2 d = sizeDelta_;
  // Solves the size formula for the delta: a width of 300 in a parent 800 wide with anchors 0 and
  // 0.5 needs 300 - 400 = -100.
  d[i] = size - ParentSize()[i] * (anchorMax_[i] - anchorMin_[i]);
  SetSizeDelta(d);
}

}  // namespace engine
