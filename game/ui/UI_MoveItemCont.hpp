#pragma once
// One pooled flying item icon: it pops up at the break point, scatters, waits
// its turn in the burst, flies to the item's counter and shrinks back into the pool.
#include "engine/core/Component.hpp"
#include "engine/math/Vector.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Sprite.hpp"

namespace game {

class UI_MoveItemCont : public engine::Component {
 public:
  // Busy: the pool reuses only units that are not.
  bool isActive() const { return isActive_; }

  bool isMoveEndNotActive = true;  // shrink and return to the pool after the flight
  float positionRange = 0.0f;      // scatter radius
  float moveRate = 1.0f;           // extra factor on the scatter offset
  engine::Handle<engine::Image> image_icon;
  engine::Tween moveTarget;  // the running scatter-wait-fly sequence

  // Launches the unit: `_count` is its place in the burst (0 for the first).
  void UnitActivate_SetPosi(engine::SpriteRef _icon, engine::Vector3 _moveTarget,
                            engine::Vector3 _basePosition, int _count);

 private:
  void ModeEndCall();

  bool isActive_ = true;  // a new unit is launched at once by the pool
};

}  // namespace game
