#include "game/content/UiPlaneLock.hpp"

#include "engine/core/Transform.hpp"

namespace game {

void UiPlaneLock::LateUpdate() {
  engine::Transform& t = GetTransform();
  engine::Vector3 p = t.Position();
  if (p.z == 0.0f) return;
  p.z = 0.0f;
  t.SetPosition(p);
}

}  // namespace game
