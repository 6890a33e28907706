#pragma once
// Reusable effects: pickaxe swings (and laser shots). A free (inactive) item is
// reused; when none is free a new one is instantiated from the template and
// kept for good.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Template.hpp"
#include "engine/math/Vector.hpp"
#include "game/field/PoolItem_Pickaxe.hpp"

namespace game {

class PoolManager : public engine::Component {
 public:
  static PoolManager* Inst() { return inst_.Get(); }

  engine::Template pf_pickaxe;  // must carry a PoolItem_Pickaxe on its root
  // One laser template per laser kind.
  engine::Template pf_laser_blue;
  engine::Template pf_laser_red;
  engine::Template pf_laser_green;
  engine::Handle<engine::SceneObject> container_item;   // parent of pickaxes
  engine::Handle<engine::SceneObject> container_laser;  // parent of lasers

  std::vector<engine::Handle<PoolItem_Pickaxe>> pool_pickaxe;
  // Laser side: pool_laser, Set_Laser and GetLaserTemplate join here with the lasers.

  // A swing at `_position` (the struck block), mirrored half of the time, with
  // the live pickaxe model. Null only when the template carries no pickaxe.
  PoolItem_Pickaxe* Set_Pickaxe(engine::Vector3 _position);

  void Awake() override;

 private:
  PoolItem_Pickaxe* FreePickaxe();

  static inline engine::Handle<PoolManager> inst_;
};

}  // namespace game
