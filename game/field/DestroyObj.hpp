#pragma once
// Removes its scene object a short while after it appears (spawned impact
// effects carry it, so they never pile up).
#include "engine/core/Component.hpp"

namespace game {

class DestroyObj : public engine::Component {
 public:
  float timer = 0.5f;  // seconds left

  void Update() override;
};

}  // namespace game
