#pragma once
// Animator state hook: entering its state deactivates the animator's scene
// object (an "out" state that hides what it animated).
#include <string>

#include "engine/anim/ClipAnimator.hpp"
#include "engine/anim/StateBehaviour.hpp"

namespace Zubkit::StateMachineBehaviours {

class InactiveOnEnter : public engine::StateBehaviour {
 public:
  void OnStateEnter(engine::ClipAnimator& animator, const std::string& stateName) override;
};

}  // namespace Zubkit::StateMachineBehaviours
