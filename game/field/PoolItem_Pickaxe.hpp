#pragma once
// One pickaxe swinging over a struck block. Enabling it starts the swing; at
// the end it deactivates itself, which hands it back to the pool.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/Tween.hpp"

namespace game {

class PoolItem_Pickaxe : public engine::Component {
 public:
  static constexpr float rotateTarget = 55.0f;  // degrees of swing about z
  static constexpr float animDuration = 0.5f;   // seconds of the whole swing

  engine::Handle<engine::SceneObject> obj_rotate;                // the pivot that swings
  std::vector<engine::Handle<engine::SceneObject>> obj_pickaxe;  // one model per pickaxe index
  engine::Vector3 angle_init{0.0f};  // rest local Euler angles of the pivot

  engine::Vector3 angle_target() const {
    return angle_init + engine::Vector3{0.0f, 0.0f, rotateTarget};
  }

  // Shows the model `_pickaxeIndex` (none when out of range) and starts the swing.
  void Init(int _pickaxeIndex);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Tween seq_swing_;
};

}  // namespace game
