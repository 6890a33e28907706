#pragma once
// Fires a laser at a block on a random timer while the live parameters enable
// lasers. The timer advances once per update-hub pass, so it stands still
// while lasers are off or the hub is gated, and resumes where it stopped.
#include "engine/core/Component.hpp"

namespace game {

class LaserManager : public engine::Component {
 public:
  // Shortest pause between shots, in seconds, whatever the parameters draw.
  static constexpr float kMinInterval = 0.1f;

  float targetDuration = 0.0f;  // current pause until the next shot, seconds
  float timer = 0.0f;           // seconds since the last shot
  bool isInitialized = false;   // set on the first frame

  // The live parameters, read (and drawn) anew on each use.
  bool isLaserActive() const;
  float duration_laser() const;

  // One hub pass: the timer, and a shot when it runs out.
  void OnUpdate();
  // A blue or red shot at the oldest living block of the block field; none on an empty field.
  void ActivateLaser();

  void Start() override;
};

}  // namespace game
