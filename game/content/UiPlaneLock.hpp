#pragma once
// Keeps a screen-space UI element on the canvas plane. Loot icons start at a
// block's screen point, which carries the block's distance from the camera in
// z; the UI is drawn flat, so that depth only risks pushing the icon out of the
// UI's drawing range. After every update (and so after the frame's tweens) the
// element is put back at z = 0, keeping its x and y.
#include "engine/core/Component.hpp"

namespace game {

class UiPlaneLock : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace game
