#pragma once
// Reusable effects: pickaxe swings and laser shots. A free (inactive) item is
// reused; when none is free a new one is instantiated from the template and
// kept for good.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Template.hpp"
#include "engine/math/Vector.hpp"
#include "game/field/BlockCont.hpp"
#include "game/field/LaserType.hpp"
#include "game/field/PoolItem_Laser.hpp"
#include "game/field/PoolItem_Pickaxe.hpp"

namespace game {

class PoolManager : public engine::Component {
 public:
  static PoolManager* Inst() { return inst_.Get(); }

  // Swings the pool ever holds; with all of them in the air a hit shows none
  // (the block still takes it). Shipped play has under twenty at once; a
  // field where every strike reaches thousands of blocks would otherwise
  // grow the pool without end and scan it on every hit.
  static constexpr int kMaxPickaxes = 128;

  engine::Template pf_pickaxe;  // must carry a PoolItem_Pickaxe on its root
  // One laser template per laser kind, each carrying a PoolItem_Laser on its root.
  engine::Template pf_laser_blue;
  engine::Template pf_laser_red;
  engine::Template pf_laser_green;
  engine::Handle<engine::SceneObject> container_item;   // parent of pickaxes
  engine::Handle<engine::SceneObject> container_laser;  // parent of lasers

  std::vector<engine::Handle<PoolItem_Pickaxe>> pool_pickaxe;
  std::vector<engine::Handle<PoolItem_Laser>> pool_laser;

  // A swing at `_position` (the struck block), mirrored half of the time, with
  // the live pickaxe model. Null when the template carries no pickaxe, or
  // kMaxPickaxes are swinging.
  PoolItem_Pickaxe* Set_Pickaxe(engine::Vector3 _position);
  // A laser of that colour fired at `_targetBlock`; a free one of the same
  // colour is reused. Null only when the colour has no usable template.
  PoolItem_Laser* Set_Laser(LaserType _laserType, BlockCont* _targetBlock);
  // The template of a colour, or null for a value that names none.
  const engine::Template* GetLaserTemplate(LaserType laserType) const;

  void Awake() override;

 private:
  PoolItem_Pickaxe* FreePickaxe();
  PoolItem_Laser* FreeLaser(LaserType type);

  static inline engine::Handle<PoolManager> inst_;
};

}  // namespace game
