#include "zubkit/toolkit/InactiveOnEnter.hpp"

#include "engine/core/SceneObject.hpp"

namespace Zubkit::StateMachineBehaviours {

void InactiveOnEnter::OnStateEnter(engine::ClipAnimator& animator,
                                   const std::string& /*stateName*/) {
  animator.GetSceneObject().SetActive(false);
}

}  // namespace Zubkit::StateMachineBehaviours
