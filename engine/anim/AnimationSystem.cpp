/*
 * Keeps the list of enabled animators and advances them from a frame loop callback. ClipAnimator
 * joins in OnEnable and leaves in OnDisable, either of which can happen while Tick walks the list.
 * A departure then leaves a null, which is removed once the walk ends.
 */
#include "engine/anim/AnimationSystem.hpp"

#include <algorithm>

#include "engine/anim/ClipAnimator.hpp"

namespace engine {

AnimationSystem::AnimationSystem(World& world) : world_(&world) {
  world.GetFrameLoop().Subscribe(FramePoint::Update, frame_order::kAnimation, [this] { Tick(); });
}

int AnimationSystem::AnimatorCount() const {
  return static_cast<int>(std::count_if(animators_.begin(), animators_.end(),
                                        [](const ClipAnimator* a) { return a != nullptr; }));
}

void AnimationSystem::Register(ClipAnimator& animator) {
  if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
    animators_.push_back(&animator);
  }
}

void AnimationSystem::Unregister(ClipAnimator& animator) {
  const auto it = std::find(animators_.begin(), animators_.end(), &animator);
  if (it == animators_.end()) return;
  if (ticking_) {
    *it = nullptr;  // the tick walks the list by index
    holes_ = true;
  } else {
    animators_.erase(it);
  }
}

void AnimationSystem::Tick() {
  const TimeState& time = world_->GetTime();
  ticking_ = true;
  // Animators enabled during the tick start advancing next frame: their first
  // pose was applied when they started.
  const std::size_t count = animators_.size();
  // Indexing stays valid when Register reallocates the list mid-walk. An animator that leaves and
  // returns within one tick sits past count and waits for the next frame.
  for (std::size_t i = 0; i < count; ++i) {
    ClipAnimator* a = animators_[i];
    if (a != nullptr) a->Advance(a->UnscaledTime() ? time.unscaledDeltaTime : time.deltaTime);
  }
  ticking_ = false;
  if (holes_) {
    holes_ = false;
    std::erase(animators_, nullptr);
  }
}

}  // namespace engine
