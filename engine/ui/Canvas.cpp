#include "engine/ui/Canvas.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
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
  if (!o.ActiveInHierarchy()) return;
  for (const auto& c : o.Components()) {
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g != nullptr && g->IsActiveAndEnabled()) f(*g);
  }
  for (const Transform* child : t.Children()) VisitGraphics(*child, f);
}

}  // namespace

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

bool Canvas::IsRootCanvas() const {
  for (const Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    if (const Canvas* c = t->GetSceneObject().GetComponent<Canvas>();
        c != nullptr && c->Enabled()) {
      return false;
    }
  }
  return true;
}

Canvas* Canvas::RootCanvas() {
  Canvas* root = this;
  for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
    if (Canvas* c = t->GetSceneObject().GetComponent<Canvas>(); c != nullptr && c->Enabled())
      root = c;
  }
  return root;
}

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
  // Set only what differs: a set marks the whole UI tree below as moved.
  const Vector3 centre{screen.x * 0.5f, screen.y * 0.5f, 0.0f};
  if (t.Position() != centre) t.SetPosition(centre);
  if (t.Rotation() != quat::identity) t.SetRotation(quat::identity);
  const Vector3 parentScale = t.Parent() != nullptr ? t.Parent()->LossyScale() : Vector3{1.0f};
  const Vector3 localScale = Vector3{scale} / glm::max(glm::abs(parentScale), Vector3{1e-6f});
  if (t.LocalScale() != localScale) t.SetLocalScale(localScale);
  const Vector2 size = CanvasSize();
  if (size == laidOutSize_ && scale == laidOutScale_) return;
  laidOutSize_ = size;
  laidOutScale_ = scale;
  rect->RefreshLayout();
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
  VisitGraphics(GetTransform(), [&out](Graphic& g) { out.push_back(&g); });
}

}  // namespace engine
