#include "zubkit/toolkit/Billboard.hpp"

#include "engine/core/Log.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/Camera.hpp"

namespace Zubkit {

void Billboard::LookInInspector() {
  Init();
  Look();
}

void Billboard::Init() { transform = &GetTransform(); }

void Billboard::Start() { Init(); }

void Billboard::LateUpdate() { Look(); }

void Billboard::Look() {
  if (transform == nullptr) Init();
  if (!m_CameraTransform) {
    if (engine::Camera* camera = engine::Camera::Main()) {
      m_CameraTransform.Reset(&camera->GetSceneObject());
    }
  }
  const engine::SceneObject* cameraObject = m_CameraTransform.Get();
  if (cameraObject == nullptr) {
    if (!warned_) {
      warned_ = true;
      engine::Log::Warning("Billboard on '", GetSceneObject().Name(),
                           "': no main camera to face; it keeps its rotation");
    }
    return;
  }
  const engine::Transform& camera = cameraObject->GetTransform();
  if (unholdY) {
    transform->LookAt(camera.Position());
  } else {
    const engine::Quaternion rotation = camera.Rotation();
    transform->LookAt(transform->Position() + rotation * engine::vec3::forward,
                      rotation * engine::vec3::up);
  }
}

}  // namespace Zubkit
