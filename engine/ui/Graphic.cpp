/*
 * Gives drawable elements their rectangle, final colour and hit test, and reports to the UI system
 * when what takes raycasts may have changed.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

void Graphic::Awake() {
  if (GetSceneObject().GetComponent<RectTransform>() == nullptr) {
    GetSceneObject().AddComponent<RectTransform>();
  }
}

void Graphic::OnEnable() { UiSystem::RaycastTargetsChanged(*this); }
void Graphic::OnDisable() { UiSystem::RaycastTargetsChanged(*this); }

void Graphic::SetRaycastTarget(bool value) {
  if (value != raycastTarget_) UiSystem::RaycastTargetsChanged(*this);
  raycastTarget_ = value;
}

RectTransform* Graphic::GetRectTransform() const {
  // The component is looked up once and kept by handle; when the handle comes back empty, the
  // search runs again.
  if (RectTransform* r = rect_.Get()) return r;
  RectTransform* found = GetSceneObject().GetComponent<RectTransform>();
  rect_.Reset(found);
  return found;
}

Canvas* Graphic::GetCanvas() const { return GetSceneObject().GetComponentInParent<Canvas>(); }

float Graphic::GroupAlpha() const { return CanvasGroup::AlphaFor(GetSceneObject()); }

Color Graphic::DrawColor() const {
  Color c = color_ * tint_;
  // Groups scale only the alpha: 0.5 under a group alpha of 0.5 draws at 0.25.
  c.a *= GroupAlpha();
  return c;
}

bool Graphic::Raycast(const Vector2& screenPoint, Vector3* worldPoint) const {
  const RectTransform* rect = GetRectTransform();
  if (rect == nullptr) return false;
  Vector2 local;
  // Use worldPoint only when this returns true, as it is handed on before the rectangle is
  // checked.
  return rect->ScreenPointToLocal(screenPoint, local, worldPoint) &&
         rect->GetRect().Contains(local);
}

}  // namespace engine
