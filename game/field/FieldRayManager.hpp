#pragma once
// Turns the finger into a position on the mining field: every frame it polls
// the primary pointer and, while it is down, casts through the UI event system
// and hands the first hit on the layer "RayField" to the attack area. UI in
// front of the field does not block the field hit. On release it hides the area.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/ui/PointerEventData.hpp"
#include "engine/ui/RaycastResult.hpp"

namespace game {

enum class RayState { rayON = 0, rayOFF = 1 };

class FieldRayManager : public engine::Component {
 public:
  static FieldRayManager* Inst() { return inst_.Get(); }

  FieldRayManager();

  RayState currentRayState = RayState::rayOFF;   // rayON while a cast is processed
  engine::PointerEventData pointData;            // reused for every cast
  std::vector<engine::RaycastResult> RayResult;  // reused for every cast
  // The playable scene's rule: UI on top of the field takes the pointer (the
  // event system lists UI hits first), and a touch that began on UI stays
  // with it until released. Off, UI in front never blocks the field hit.
  bool uiTakesPointer = false;

  // The layer named "RayField", looked up on each read; -1 when no layer has the name.
  static int layerNo();

  void Awake() override;
  void Update() override;

 private:
  void RayAndCatch(bool _isForceAttack);

  static inline engine::Handle<FieldRayManager> inst_;
  bool touchOnUi_ = false;
};

}  // namespace game
