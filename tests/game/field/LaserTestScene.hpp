#pragma once
// The field test scene with the shipped laser content: the pool's three laser
// templates, a laser container and the LaserManager. Record 0 has lasers on,
// record 1 the same with lasers off; `lasersOn` picks the live one (off for
// tests that fire by hand, so the timer adds no shots of its own). Blocks are
// one sturdy stone kind unless a test asks otherwise.
#include <memory>

#include "game/field/LaserContent.hpp"
#include "game/field/LaserManager.hpp"
#include "tests/game/field/FieldTestScene.hpp"

namespace field_test {

inline game::DebugGameParam LasersOn(bool on = true) {
  game::DebugGameParam p;
  p.isLaserActive = on;
  return p;
}

class LaserTestScene : public FieldTestScene {
 public:
  explicit LaserTestScene(int blockHP = 1000, bool lasersOn = true)
      : FieldTestScene(LasersOn(true), LasersOn(false)) {
    if (!lasersOn) SetLasers(false);
    blocks->so_blockData = OnlyKind(Kind("Stone", game::BlockType::Stone, 100, blockHP, 1, 3));
    engine::SceneObject* lasers = t.world.CreateObject("Lasers");
    pool->container_laser = lasers;
    laser = game::BuildLaserContent(*pool, *t.world.CreateObject("LaserManager"));
    t.Step();  // the laser manager's first frame
  }

  // Lasers on or off through the live record.
  void SetLasers(bool on) { watcher->Set_SelectGameParam(on ? 0 : 1); }

  game::LaserManager* laser = nullptr;
};

}  // namespace field_test
