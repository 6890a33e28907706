/*
 * Registers the mine under its own name, with a builder that keeps its own copy of the options.
 */
#include "game/scenes/GameScenes.hpp"

#include <string>

#include "game/scenes/Mine00001Scene.hpp"

namespace game {

void GameScenes::AddTo(engine::SceneManager& scenes, const SceneOptions& options) {
  scenes.AddScene(std::string(Mine00001Scene::kName),
                  [options](engine::World& world) { Mine00001Scene::Build(world, options); });
}

}  // namespace game
