/*
 * Finds the live cameras of the current world and maps points between world, viewport and screen
 * pixels. Awake and OnDestroy add and remove a camera in a per-world registry, which Main and
 * CollectCameras scan, skipping disabled or inactive ones. The conversions pass through view
 * space: HalfExtentsPerUnit gives the view's size, the viewport methods combine it with the
 * transform, and the screen methods scale by ScreenSize on top.
 */
#include "engine/render/Camera.hpp"

#include <cmath>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/math/Mathf.hpp"

namespace engine {
namespace {

// The cameras of one world in the order they woke. A handful at most, so a
// scan is cheaper than keeping anything sorted.
class CameraRegistry final : public WorldService {
 public:
  explicit CameraRegistry(World& /*world*/) {}
  void Add(Camera* camera) { cameras_.emplace_back(camera); }
  void Remove(Camera* camera) {
    // Handles whose camera is already gone are swept out in the same pass.
    std::erase_if(cameras_, [camera](const Handle<Camera>& h) { return !h || h.Get() == camera; });
  }
  template <class F>
  void ForEachLive(F&& f) const {
    for (const Handle<Camera>& h : cameras_) {
      Camera* c = h.Get();
      if (c != nullptr && c->IsActiveAndEnabled()) {
        // f returns false to end the scan, as Main does at the first live camera.
        if (!f(c)) return;
      }
    }
  }

 private:
  std::vector<Handle<Camera>> cameras_;
};

}  // namespace

Camera* Camera::Main() {
  World* world = World::CurrentOrNull();
  if (world == nullptr) return nullptr;
  const CameraRegistry* registry = world->FindService<CameraRegistry>();
  if (registry == nullptr) return nullptr;
  Camera* found = nullptr;
  registry->ForEachLive([&found](Camera* c) {
    found = c;
    return false;
  });
  return found;
}

std::vector<Camera*> Camera::AllCameras() {
  std::vector<Camera*> out;
  CollectCameras(out);
  return out;
}

void Camera::CollectCameras(std::vector<Camera*>& out) {
  // Emptied before the early return, so without a current world the caller gets no cameras instead
  // of stale pointers.
  out.clear();
  World* world = World::CurrentOrNull();
  if (world == nullptr) return;
  if (const CameraRegistry* registry = world->FindService<CameraRegistry>()) {
    registry->ForEachLive([&out](Camera* c) {
      out.push_back(c);
      return true;
    });
  }
}

void Camera::Awake() { GetWorld().Service<CameraRegistry>().Add(this); }

void Camera::OnDestroy() {
  if (CameraRegistry* registry = GetWorld().FindService<CameraRegistry>()) registry->Remove(this);
}

int Camera::PixelWidth() const { return GetWorld().ScreenSize().x; }
int Camera::PixelHeight() const { return GetWorld().ScreenSize().y; }

float Camera::Aspect() const {
  const Vector2Int s = GetWorld().ScreenSize();
  // A screen of zero height counts as square, which avoids dividing by zero.
  return s.y > 0 ? static_cast<float>(s.x) / static_cast<float>(s.y) : 1.0f;
}

Vector2 Camera::HalfExtentsPerUnit() const {
  // A 60 degree field gives tan(30 degrees) = 0.577; on a 1600x800 screen the half width is then
  // 1.155.
  const float halfHeight =
      orthographic_ ? orthographicSize_ : std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
  return {halfHeight * Aspect(), halfHeight};
}

// The inverse of the camera's rigid pose (scale is ignored, as lookAtLH would).
Matrix4x4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  // The translation applies first, then the conjugate, which undoes a unit rotation; swapped, the
  // camera's offset would not be turned into its own axes.
  return glm::mat4_cast(glm::conjugate(t.Rotation())) *
         glm::translate(Matrix4x4(1.0f), -t.Position());
}

Matrix4x4 Camera::ProjectionMatrix() const {
  if (orthographic_) {
    const Vector2 h = HalfExtentsPerUnit();
    return glm::orthoLH_NO(-h.x, h.x, -h.y, h.y, near_, far_);
  }
  return glm::perspectiveLH_NO(fieldOfView_ * Mathf::Deg2Rad, Aspect(), near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Transform& t = GetTransform();
  const Vector3 v = glm::conjugate(t.Rotation()) * (world - t.Position());
  const Vector2 h = HalfExtentsPerUnit();
  // Perspective divides by depth; a point on the camera plane has no image,
  // so it is pushed to a tiny depth instead of producing infinities.
  const float depth = orthographic_ ? 1.0f : (std::fabs(v.z) > 1e-7f ? v.z : 1e-7f);
  // With a 90 degree field and a square screen, view-space (2, 0, 4) gives ndc x 0.5 and viewport
  // x 0.75. In perspective a point behind the camera has negative z and comes out mirrored in x
  // and y, so check z first.
  const Vector2 ndc{v.x / (depth * h.x), v.y / (depth * h.y)};
  return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Vector2 h = HalfExtentsPerUnit();
  const Vector2 ndc{viewport.x * 2.0f - 1.0f, viewport.y * 2.0f - 1.0f};
  // Undoes the divide by depth; in perspective, z = 0 collapses every viewport point onto the
  // camera's position.
  const float scale = orthographic_ ? 1.0f : viewport.z;
  const Vector3 v{ndc.x * h.x * scale, ndc.y * h.y * scale, viewport.z};
  const Transform& t = GetTransform();
  return t.Position() + t.Rotation() * v;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 vp = WorldToViewportPoint(world);
  const Vector2Int s = GetWorld().ScreenSize();
  return {vp.x * static_cast<float>(s.x), vp.y * static_cast<float>(s.y), vp.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Vector2Int s = GetWorld().ScreenSize();
  const float w = s.x > 0 ? static_cast<float>(s.x) : 1.0f;
  const float h = s.y > 0 ? static_cast<float>(s.y) : 1.0f;
  return ViewportToWorldPoint({screen.x / w, screen.y / h, screen.z});
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, near_});
  const Transform& t = GetTransform();
  // Orthographic rays are parallel: only the start differs between pixels.
  if (orthographic_) return Ray(onNear, t.Forward());
  // Through the pixel's point at depth 1, so a zero near plane still has a direction.
  const Vector3 atUnitDepth = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
  // The camera's position, the near point and this point share one line, so the ray stays on the
  // pixel.
  return Ray(onNear, atUnitDepth - t.Position());
}

}  // namespace engine
