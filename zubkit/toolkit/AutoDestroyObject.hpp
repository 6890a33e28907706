#pragma once
// Destroys its scene object (or only deactivates it, with JustInactive) after a
// delay in scaled seconds, so a paused game (time scale 0) holds it. The delay
// starts on creation when autoDestroy_sec > 0; 0 or less means "keep it".
// SetAutoDestroySec starts one more delay every time it is called, even while
// one is already counting: whichever ends first acts.
#include "engine/async/Task.hpp"
#include "engine/core/Component.hpp"

namespace Zubkit {

class AutoDestroyObject : public engine::Component {
 public:
  float autoDestroy_sec = 1.0f;
  bool JustInactive = false;

  // Stores the delay and starts counting it from now.
  void SetAutoDestroySec(float value);

  void Awake() override;

 private:
  engine::Task AutoDestroy(float seconds);
};

}  // namespace Zubkit
