/*
 * Sizes root canvases to the screen and lists the graphics below a canvas for drawing and
 * hit-testing. Awake() registers the canvas with the UiSystem, which ForceUpdateCanvases() asks to
 * lay out all canvases. Nested canvases take their scale from the root and skip layout. Both
 * layout and the raycast list remember what they were made from, so an unchanged canvas costs a
 * few comparisons.
 */
#include "engine/ui/Canvas.hpp"

#include "engine/core/ComponentCast.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {
namespace {

// Depth-first, parents before children, siblings in order: the draw order.
template <class F>
void VisitGraphics(const Transform& t, F&& f) {
  const SceneObject& o = t.GetSceneObject();
  // An inactive object ends the walk for its whole subtree, whereas a disabled graphic is skipped
  // alone and its children are still visited.
  if (!o.ActiveInHierarchy()) return;
  for (const auto& c : o.Components()) {
    if (auto* g = ComponentCast<Graphic>(c.get()); g != nullptr && g->IsActiveAndEnabled()) f(*g);
  }
  for (const Transform* child : t.Children()) VisitGraphics(*child, f);
}

// Whether the canvas groups on this object leave raycasts blocked or not,
// given the state inherited from above.
bool GroupsBlock(const SceneObject& o, bool inherited) {
  // The walk goes downwards, so a group that ignores its parents replaces the inherited answer
  // instead of narrowing it: inherited false with such a group set to block gives true.
  bool blocks = inherited;
  for (const auto& c : o.Components()) {
    const auto* g = ComponentCast<const CanvasGroup>(c.get());
    if (g == nullptr || !g->IsActiveAndEnabled()) continue;
    blocks = g->IgnoreParentGroups() ? g->BlocksRaycasts() : blocks && g->BlocksRaycasts();
  }
  return blocks;
}

// depth is shared by reference across the whole walk, while blocks is a copy, so a group affects
// its own subtree and not its siblings.
template <class F>
void VisitForRaycast(const Transform& t, bool blocks, int& depth, F&& f) {
  const SceneObject& o = t.GetSceneObject();
  if (!o.ActiveInHierarchy()) return;
  blocks = GroupsBlock(o, blocks);
  for (const auto& c : o.Components()) {
    auto* g = ComponentCast<Graphic>(c.get());
    if (g == nullptr || !g->IsActiveAndEnabled()) continue;
    // Counted before the raycast test, so depth is the place among all drawn graphics: if the
    // second of three takes no raycasts, the other two get 0 and 2.
    const int d = depth++;
    if (blocks && g->RaycastTarget()) f(*g, d);
  }
  for (const Transform* child : t.Children()) VisitForRaycast(*child, blocks, depth, f);
}

}  // namespace

// The list is emptied first, so without a world or UiSystem the caller gets no canvases rather
// than old ones.
void Canvas::RootCanvasesInDrawOrder(std::vector<Canvas*>& out) {
  out.clear();
  if (World* w = World::CurrentOrNull()) {
    if (const UiSystem* ui = w->FindService<UiSystem>()) ui->RootCanvasesInDrawOrder(out);
  }
}

void Canvas::ForceUpdateCanvases() {
  if (World* w = World::CurrentOrNull()) {
    if (UiSystem* ui = w->FindService<UiSystem>()) ui->LayoutCanvases();
  }
}

void Canvas::Awake() {
  // The rectangle must exist before UpdateLayout(), which does nothing without one.
  if (GetRectTransform() == nullptr) GetSceneObject().AddComponent<RectTransform>();
  GetWorld().Service<UiSystem>().AddCanvas(this);
  UpdateLayout();
}

void Canvas::OnDestroy() {
  if (UiSystem* ui = GetWorld().FindService<UiSystem>()) ui->RemoveCanvas(this);
}

RectTransform* Canvas::GetRectTransform() const {
  return GetSceneObject().GetComponent<RectTransform>();
}

// Disabled canvases above do not count, so disabling a parent canvas can turn a nested one into a
// root with its own layout.
bool Canvas::IsRootCanvas() const {
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    if (const Canvas* c = t->GetSceneObject().GetComponent<Canvas>();
        c != nullptr && c->Enabled()) {
      return false;
    }
  }
  return true;
}

// Keeps going after the first match, so the topmost enabled canvas wins; with none above, the
// canvas is its own root.
Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    if (Canvas* c = t->GetSceneObject().GetComponent<Canvas>(); c != nullptr && c->Enabled())
      root = c;
  }
  return root;
}

// An enabled CanvasScaler overrides the factor set by hand. The result is always above zero, with
// 1 standing in for zero or negative factors, because CanvasSize() and UpdateLayout() divide by
// it.
float Canvas::ScaleFactor() const {
  if (!IsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas()->ScaleFactor();
  float f = scaleFactor_;
  if (const auto* scaler = GetSceneObject().GetComponent<CanvasScaler>();
      scaler && scaler->Enabled()) {
    f = scaler->ScaleFactorFor(GetWorld().ScreenSize());
  }
  return f > 0.0f ? f : 1.0f;
}

Vector2 Canvas::CanvasSize() const { return Vector2(GetWorld().ScreenSize()) / ScaleFactor(); }

void Canvas::UpdateLayout() {
  if (!IsRootCanvas()) return;
  RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return;
  rect->SetDrivenBy(this);
  const Vector2 screen(GetWorld().ScreenSize());
  const float scale = ScaleFactor();
  Transform& t = GetTransform();
  // Unmoved, on the same screen at the same scale: the checks below would set nothing.
  if (t.Version() == laidOutVersion_ && screen == laidOutScreen_ && scale == laidOutScale_) return;
  // Set only what differs: a set marks the whole UI tree below as moved.
  const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  if (t.Position() != centre) t.SetPosition(centre);
  if (t.Rotation() != quat::identity) t.SetRotation(quat::identity);
  const Vector3 parentScale = t.Parent() != nullptr ? t.Parent()->LossyScale() : Vector3{1.0f};
  // Divides out the parent's scale so that the canvas ends up at the wanted world scale: factor 2
  // under a parent scaled 0.5 needs a local scale of 4. The small floor avoids dividing by zero
  // under a flattened parent.
  const Vector3 localScale = Vector3{scale} / glm::max(glm::abs(parentScale), Vector3{1e-6f});
  if (t.LocalScale() != localScale) t.SetLocalScale(localScale);
  const Vector2 size = screen / scale;  // CanvasSize(), without asking the scaler again
  // Taken before the refresh: should it move the canvas, the next layout looks again.
  laidOutVersion_ = t.Version();
  laidOutScreen_ = screen;
  // The size alone is not enough: 1920x1080 at factor 2 and 3840x2160 at factor 4 both give
  // 960x540 units. If the canvas was merely moved back into place, the elements need no refresh.
  if (size == laidOutSize_ && scale == laidOutScale_) return;
  laidOutSize_ = size;
  laidOutScale_ = scale;
  rect->RefreshLayout();
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
  VisitGraphics(GetTransform(), [&out](Graphic& g) { out.push_back(&g); });
}

// The returned reference is to the kept list, which a later call may clear and refill, so don't
// hold on to its elements across calls.
const std::vector<Canvas::RaycastTarget>& Canvas::RaycastTargets() {
  const Transform& root = GetTransform().Root();
  // The root is compared as well as the stamp, because a stamp from another tree could have the
  // same value after the canvas is moved there.
  if (targetsValid_ && &root == targetsRoot_ && root.TreeStamp() == targetsStamp_) {
    return raycastTargets_;
  }
  raycastTargets_.clear();
  bool blocks = true;
  // Groups above a root canvas still apply to it.
  if (const Transform* parent = GetTransform().Parent()) {
    // The walk below starts at this canvas and only sees groups from there down, so the answer
    // from above has to be supplied as its starting value.
    blocks = CanvasGroup::BlocksRaycastsFor(parent->GetSceneObject());
  }
  int depth = 0;
  VisitForRaycast(GetTransform(), blocks, depth, [this](Graphic& g, int d) {
    raycastTargets_.push_back({Handle<Graphic>(&g), d});
  });
  targetsValid_ = true;
  targetsRoot_ = &root;
  targetsStamp_ = root.TreeStamp();
  return raycastTargets_;
}

}  // namespace engine
