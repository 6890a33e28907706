#pragma once
// The game's build list: every scene by name, in build-index order.
#include "engine/core/SceneManager.hpp"
#include "game/scenes/SceneOptions.hpp"

namespace game {

class GameScenes {
 public:
  // The scene a plain start opens.
  static constexpr const char* kFirstScene = "Mine_00001";

  // Appends the game's scenes; each is built with `options`.
  static void AddTo(engine::SceneManager& scenes, const SceneOptions& options = {});
};

}  // namespace game
