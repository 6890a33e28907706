#include "zubkit/toolkit/SceneLoaderSO.hpp"

#include "engine/core/SceneManager.hpp"

namespace Zubkit {

void SceneLoaderSO::LoadScene() const { engine::Scenes::LoadScene(SceneName); }

SceneLoaderSO SceneLoaderSO::Read(const engine::JsonReader& r) {
  SceneLoaderSO so;
  so.SceneName = r.Required<std::string>("SceneName");
  return so;
}

}  // namespace Zubkit
