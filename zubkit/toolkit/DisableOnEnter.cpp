#include "zubkit/toolkit/DisableOnEnter.hpp"

namespace Zubkit::StateMachineBehaviours {

void DisableOnEnter::OnStateEnter(engine::ClipAnimator& animator,
                                  const std::string& /*stateName*/) {
  animator.SetEnabled(false);
}

}  // namespace Zubkit::StateMachineBehaviours
