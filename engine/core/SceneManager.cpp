#include "engine/core/SceneManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"

namespace engine {

void SceneManager::AddScene(std::string name, SceneBuilder builder) {
  scenes_.push_back({std::move(name), std::move(builder)});
}

int SceneManager::IndexOf(std::string_view name) const {
  for (std::size_t i = 0; i < scenes_.size(); ++i) {
    if (scenes_[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

const std::string& SceneManager::NameAt(int buildIndex) const {
  static const std::string none;
  if (buildIndex < 0 || buildIndex >= SceneCount()) return none;
  return scenes_[static_cast<std::size_t>(buildIndex)].name;
}

void SceneManager::LoadScene(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) {
    Log::Error("scene '", name, "' is not in the build list");
    return;
  }
  pending_ = index;
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    Log::Error("scene build index ", buildIndex, " is out of range (", SceneCount(), " scenes)");
    return;
  }
  pending_ = buildIndex;
}

void SceneManager::LoadSceneNow(std::string_view name) {
  LoadScene(name);
  ProcessPendingLoad();
}

void SceneManager::LoadSceneNow(int buildIndex) {
  LoadScene(buildIndex);
  ProcessPendingLoad();
}

void SceneManager::ProcessPendingLoad() {
  if (pending_ < 0) return;
  const int index = pending_;
  pending_ = -1;
  world_.DestroyAllNotKept();
  activeIndex_ = index;
  activeName_ = scenes_[static_cast<std::size_t>(index)].name;
  world_.BuildScene(scenes_[static_cast<std::size_t>(index)].builder);
}

SceneManager& Scenes::Manager() { return World::Current().GetScenes(); }

}  // namespace engine
