#pragma once
// Spins its object at a constant rate about its own local axes, in scaled time.
#include "engine/core/Component.hpp"
#include "engine/core/Transform.hpp"
#include "engine/math/Vector.hpp"

namespace Zubkit {

class AutoRotate : public engine::Component {
 public:
  // The own transform (never another object's), cached on creation.
  engine::Transform* transform = nullptr;
  // Degrees per second about local x, y and z. Zero until set: nothing spins by default.
  engine::Vector3 speed{0.0f};

  void Awake() override;
  void Update() override;

 private:
  bool warned_ = false;
};

}  // namespace Zubkit
