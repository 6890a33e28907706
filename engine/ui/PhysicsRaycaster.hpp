#pragma once
// Lets the event system hit 3D colliders: put it beside a Camera. It casts the
// camera's ray through the pointer and reports every collider hit, nearest
// first, on the layers of both its event mask and the camera's culling mask.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Layers.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/ui/PointerEventData.hpp"

namespace engine {

class Camera;

class PhysicsRaycaster : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  LayerMask EventMask() const { return eventMask_; }
  void SetEventMask(LayerMask mask) { eventMask_ = mask; }
  // Negative: as far as the camera sees (far minus near plane).
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float d) { maxDistance_ = d; }
  Camera* EventCamera() const;

  // Appends this raycaster's hits for the pointer position.
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& out);

 private:
  LayerMask eventMask_ = kAllLayers;
  float maxDistance_ = -1.0f;
  std::vector<RaycastHit> hits_;
};

}  // namespace engine
