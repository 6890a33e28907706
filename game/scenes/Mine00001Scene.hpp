#pragma once
// The first mine: the field, its blocks and effects, the counters and the
// managers, as the editor would have laid them out.
#include <string_view>

#include "engine/core/World.hpp"
#include "game/scenes/SceneOptions.hpp"

namespace game {

class Mine00001Scene {
 public:
  static constexpr std::string_view kName = "Mine_00001";

  // The field's layer for the pointer ray.
  static constexpr int kRayFieldLayer = 8;
  // Size of the floor tile in world units (x across the screen, z into it).
  static constexpr float kFieldWidth = 3.9f;
  static constexpr float kFieldDepth = 5.3f;

  static void Build(engine::World& world, const SceneOptions& options = {});
};

}  // namespace game
