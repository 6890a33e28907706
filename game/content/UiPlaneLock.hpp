#pragma once
// Keeps a screen-space UI element on the canvas plane. Loot icons start at a
// block's screen point, which carries the block's distance from the camera in
// z; the UI is drawn flat, so that depth only risks pushing the icon out of the
// UI's drawing range. At the end of every frame's late phase (after the frame's
// tweens, and on the very frame an icon is launched, before its first update)
// every enabled lock puts its element back at z = 0, keeping x and y.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/World.hpp"

namespace game {

class UiPlaneLock : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  // Puts the element on the plane now.
  void Flatten();
};

// The world's enabled locks, flattened once a frame.
class UiPlaneLockSystem final : public engine::WorldService {
 public:
  explicit UiPlaneLockSystem(engine::World& world);
  void Add(UiPlaneLock& lock);
  void Remove(UiPlaneLock& lock);

 private:
  void Frame();
  std::vector<engine::Handle<UiPlaneLock>> locks_;
};

}  // namespace game
