#pragma once
// Marks each price on the enhance button that the player cannot pay yet: the
// number turns a light red, which keeps its contrast on the button face
// (greyed while the button is out of reach). Each price is marked on its own,
// so the player sees which item is short.
#include "engine/core/Component.hpp"
#include "engine/math/Color.hpp"
#include "game/ui/UI_UpgradeGate.hpp"
#include "game/ui/UI_UpgradeManager.hpp"

namespace game {

class UI_PriceMark : public engine::Component {
 public:
  engine::Handle<UI_UpgradeGate> gate;
  engine::Color affordable{0.96f, 0.93f, 0.88f, 1.0f};
  engine::Color shortColor{1.0f, 0.6f, 0.55f, 1.0f};

  void LateUpdate() override;
};

}  // namespace game
