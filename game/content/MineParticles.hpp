#pragma once
// Particle setups of the mine's effects. Each adds its systems under a parent
// object; the returned system is the one to Play (it plays its children too).
// All are one-shot bursts that neither loop nor play on their own, simulated in
// world space so a block that moves or hides does not drag its dust along.
#include "engine/core/SceneObject.hpp"
#include "engine/math/Color.hpp"
#include "engine/render/ParticleSystem.hpp"

namespace game {

class MineParticles {
 public:
  // A small puff of chips and a few sparks: a hit that did not break the block.
  static engine::ParticleSystem* AddDamage(engine::SceneObject& parent, const engine::Color& rock,
                                           const engine::Color& spark);
  // The block flies apart: many chips in its colours, a ring of dust and a bright
  // flash of sparks.
  static engine::ParticleSystem* AddBurst(engine::SceneObject& parent, const engine::Color& rock,
                                          const engine::Color& gem);
};

}  // namespace game
