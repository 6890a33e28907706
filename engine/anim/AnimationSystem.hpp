#pragma once
// Advances every enabled ClipAnimator once per frame, in the order they were
// enabled, at FramePoint::Update / frame_order::kAnimation (see ClipAnimator).
#include <vector>

#include "engine/core/World.hpp"

namespace engine {

class ClipAnimator;

class AnimationSystem final : public WorldService {
 public:
  explicit AnimationSystem(World& world);
  int AnimatorCount() const;

 private:
  friend class ClipAnimator;
  void Register(ClipAnimator& animator);
  void Unregister(ClipAnimator& animator);
  void Tick();

  World* world_;
  std::vector<ClipAnimator*> animators_;  // null where one left during a tick
  bool ticking_ = false;
  bool holes_ = false;
};

}  // namespace engine
