#include "game/field/FieldRayManager.hpp"

#include "engine/core/Layers.hpp"
#include "engine/core/World.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/EventSystem.hpp"
#include "game/core/GameTrace.hpp"
#include "game/field/AttackAreaCont.hpp"

namespace game {

FieldRayManager::FieldRayManager() : pointData(engine::EventSystem::Current()) {}

int FieldRayManager::layerNo() { return engine::Layers::NameToLayer("RayField"); }

void FieldRayManager::Awake() {
  if (inst_) {
    engine::Destroy(this);
    return;
  }
  inst_ = this;
}

void FieldRayManager::Update() {
  const bool down = engine::Input::PointerDown();
  const bool held = engine::Input::PointerHeld();
  const bool up = engine::Input::PointerUp();
  if (down) {
    GameTrace::Emit("pointer", {{"state", "down"}});
    touchOnUi_ = false;
    RayAndCatch(true);
  } else if (held && !touchOnUi_) {
    RayAndCatch(false);
  }
  // A tap shorter than a frame reads as pressed and released at once: it is
  // cast and released, or the area would stay shown and striking with no finger.
  if (up && !held) {
    GameTrace::Emit("pointer", {{"state", "up"}});
    if (AttackAreaCont* area = AttackAreaCont::Inst()) area->Set_PointerUp();
  }
}

void FieldRayManager::RayAndCatch(bool _isForceAttack) {
  currentRayState = RayState::rayON;
  engine::EventSystem* events = engine::EventSystem::Current();
  if (events == nullptr) {  // no event system (yet): nothing can be hit
    currentRayState = RayState::rayOFF;
    return;
  }
  // Made before the scene's event system existed: bind it now.
  if (!pointData.eventSystem) pointData.eventSystem.Reset(events);
  const engine::Vector2 position = engine::Input::PointerPosition();
  pointData.position = {position.x, position.y};
  // The event system cast at this point already this frame: reuse its result.
  RayResult = events->FrameRaycast(pointData.position);

  if (uiTakesPointer && !RayResult.empty() &&
      RayResult.front().module == engine::RaycastModule::Graphic) {
    if (_isForceAttack) touchOnUi_ = true;
    currentRayState = RayState::rayOFF;
    return;
  }
  const int field = layerNo();
  for (const engine::RaycastResult& result : RayResult) {
    const engine::SceneObject* hit = result.GetSceneObject();
    if (hit == nullptr || hit->Layer() != field) continue;
    if (AttackAreaCont* area = AttackAreaCont::Inst()) {
      area->Set_Position(result.worldPosition, _isForceAttack);
    }
    break;
  }
  currentRayState = RayState::rayOFF;
}

}  // namespace game
