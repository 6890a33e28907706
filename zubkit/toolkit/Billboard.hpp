#pragma once
// Turns its object toward the main camera after every update. With unholdY it
// points straight at the camera's position; without, it takes the camera's own
// facing, so it lies parallel to the screen wherever it is on it.
//
// The camera is looked up once and kept until its object goes; with no main
// camera it logs one warning per component and leaves the rotation alone.
#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/Transform.hpp"

namespace Zubkit {

class Billboard : public engine::Component {
 public:
  // Point at the camera instead of facing the way it faces.
  bool unholdY = false;
  // The camera's scene object, taken from the main camera on first use.
  engine::Handle<engine::SceneObject> m_CameraTransform;
  // The own transform (never another object's).
  engine::Transform* transform = nullptr;

  // Authoring: caches the own transform and turns toward the camera now.
  void LookInInspector();
  // Caches the own transform only.
  void Init();

  void Start() override;
  void LateUpdate() override;

 private:
  void Look();

  bool warned_ = false;
};

}  // namespace Zubkit
