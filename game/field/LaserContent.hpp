#pragma once
// The laser shots as scene content: one template per colour (a beam from
// above with a scrolling core and glow, a muzzle flare, an impact flare with
// sparks at the block's foot, and a spark spray where the beam lands), and the
// scene-building call that hands them to the pool.
//
//   game::BuildLaserContent(*pool, *managersObject);   // templates + LaserManager
#include "engine/core/Template.hpp"
#include "game/field/LaserType.hpp"

namespace engine {
class SceneObject;
}

namespace game {

class LaserManager;
class PoolManager;

class LaserContent {
 public:
  // The shot template of a colour: "Laser_Blue", "Laser_Red", "Laser_Green".
  static engine::Template Laser(LaserType type);
  // The spray the beam's controller spawns where it lands (removes itself after 0.5 s).
  static engine::Template HitSpark(LaserType type);
};

// Gives `pool` its three laser templates (green too: the pool holds one per
// colour though the manager never fires it) and adds the LaserManager to `host`.
// Call while building the scene, after the pool's container_laser is set.
LaserManager* BuildLaserContent(PoolManager& pool, engine::SceneObject& host);

}  // namespace game
