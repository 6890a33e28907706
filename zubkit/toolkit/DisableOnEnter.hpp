#pragma once
// Animator state hook: entering its state disables the animator, so it stops
// on that state's first pose and costs nothing per frame from then on.
#include <string>

#include "engine/anim/ClipAnimator.hpp"
#include "engine/anim/StateBehaviour.hpp"

namespace Zubkit::StateMachineBehaviours {

class DisableOnEnter : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::ClipAnimator& animator, const std::string& stateName) override;
};

}  // namespace Zubkit::StateMachineBehaviours
