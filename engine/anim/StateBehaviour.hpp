#pragma once
// A hook attached to one state of a ClipAnimator. Hooks are shared between
// copies of a state list, so they should keep no per-animator data; they may
// play other states, disable the animator or deactivate its object.
#include <string>

namespace engine {

class ClipAnimator;

class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  // After the state became current (its first pose is already applied).
  virtual void OnStateEnter(ClipAnimator& /*animator*/, const std::string& /*stateName*/) {}
  // When another Play/CrossFade or Stop replaces the state.
  virtual void OnStateExit(ClipAnimator& /*animator*/, const std::string& /*stateName*/) {}
};

}  // namespace engine
