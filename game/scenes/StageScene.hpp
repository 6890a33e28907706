#pragma once
// The level scenes: Stage_00001 to Stage_00003 and Stage_Test, all from one
// builder. Each is the first mine's field with a level on top: a goal read on
// screen (coins to collect before the clock runs out, harder each level), the
// clear and game-over screens with their buttons, the fade cover and the
// transition handler, and the developer's debug shortcuts.
#include <string_view>

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "game/scenes/SceneOptions.hpp"

namespace game {

class StageScene {
 public:
  static constexpr std::string_view kPrefix = "Stage";
  static constexpr int kLevelCount = 3;
  static constexpr std::string_view kTestScene = "Stage_Test";

  // Appends Stage_00001..Stage_00003, then Stage_Test.
  static void AddTo(engine::SceneManager& scenes, const SceneOptions& options = {});
  // Builds the level of that number (0: the test scene) into the world.
  static void Build(engine::World& world, int level, const SceneOptions& options = {});
};

}  // namespace game
