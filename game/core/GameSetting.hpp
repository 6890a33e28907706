#pragma once
#include "engine/core/Component.hpp"

namespace game {

// Fixes the frame rate: vertical sync off, 45 frames per second on every device.
class GameSetting : public engine::Component {
 public:
  void Start() override;
};

}  // namespace game
