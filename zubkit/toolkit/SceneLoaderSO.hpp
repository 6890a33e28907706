#pragma once
// A scene to go to, as a data asset buttons can share: {"SceneName": "..."}.
#include <string>

#include "engine/assets/JsonReader.hpp"

namespace Zubkit {

struct SceneLoaderSO {
  std::string SceneName;

  // Single-scene load of SceneName at the end of this frame; an unknown name
  // is logged by the scene manager and ignored.
  void LoadScene() const;

  static SceneLoaderSO Read(const engine::JsonReader& r);
};

}  // namespace Zubkit
