/*
 * Feeds 3D collider hits to the UI event code. The component registers with the UI system while
 * enabled, and a raycast turns the pointer position into a camera ray, queries the physics scene
 * and appends one result per hit that has a collider.
 */
#include "engine/ui/PhysicsRaycaster.hpp"

#include "engine/core/SceneObject.hpp"
#include "engine/physics/PhysicsScene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/UiSystem.hpp"

namespace engine {

void PhysicsRaycaster::OnEnable() { GetWorld().Service<UiSystem>().AddPhysicsRaycaster(this); }

void PhysicsRaycaster::OnDisable() {
  if (UiSystem* ui = GetWorld().FindService<UiSystem>()) ui->RemovePhysicsRaycaster(this);
}

Camera* PhysicsRaycaster::EventCamera() const { return GetSceneObject().GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
  const Camera* camera = EventCamera();
  if (camera == nullptr || !camera->IsActiveAndEnabled()) return;
  const Vector2 p = eventData.position;
  const Vector2Int screen = GetWorld().ScreenSize();
  // The far edges count as inside: on a screen 1920 wide, x = 1920 still casts.
  if (p.x < 0.0f || p.y < 0.0f || p.x > static_cast<float>(screen.x) ||
      p.y > static_cast<float>(screen.y)) {
    return;
  }
  const Ray ray = camera->ScreenPointToRay(p);
  // With the default of -1, planes at 1 and 1000 give a reach of 999.
  const float distance =
      maxDistance_ >= 0.0f ? maxDistance_ : camera->FarClipPlane() - camera->NearClipPlane();
  // Without a physics scene there are no colliders to hit.
  PhysicsScene* physics = GetWorld().FindService<PhysicsScene>();
  if (physics == nullptr) return;
  physics->RaycastAll(ray, distance, eventMask_ & camera->CullingMask(), hits_);
  for (const RaycastHit& hit : hits_) {
    const Collider* collider = hit.GetCollider();
    if (collider == nullptr) continue;
    RaycastResult r;
    r.sceneObject.Reset(&collider->GetSceneObject());
    r.module = RaycastModule::Physics;
    r.worldPosition = hit.point;
    r.worldNormal = hit.normal;
    r.distance = hit.distance;
    r.screenPosition = p;
    out.push_back(r);
  }
  // The member list is only scratch space for one call; clearing it keeps its capacity for the
  // next cast.
  hits_.clear();
}

}  // namespace engine
