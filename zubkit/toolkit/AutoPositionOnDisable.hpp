#pragma once
// Puts its object back, when it is disabled, where it was when it was enabled:
// whatever moved it meanwhile, it goes away from where it came.
#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"

namespace Zubkit {

class AutoPositionOnDisable : public engine::Component {
 public:
  // Local (parent) space instead of world space.
  bool IsLocal = true;
  // Where the object was at its last enable.
  engine::Vector3 SavePosition{0.0f};

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Zubkit
