#pragma once
// Switches scene objects on and off when this component is enabled and when it
// is disabled: each time, the "active" list is switched on first and the
// "inactive" list off second, so an object in both ends inactive. Targets that
// were destroyed meanwhile are skipped.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"

namespace Zubkit {

class AutoActive : public engine::Component {
 public:
  using ObjectList = std::vector<engine::Handle<engine::SceneObject>>;

  ObjectList activeArray;
  ObjectList inactiveArray;
  ObjectList activeArrayOnDisable;
  ObjectList inactiveArrayOnDisable;

  void OnEnable() override;
  void OnDisable() override;

  // Trades activeArray with activeArrayOnDisable.
  void SwawpActive();
  // Trades inactiveArray with inactiveArrayOnDisable.
  void SwawpInactive();
};

}  // namespace Zubkit
