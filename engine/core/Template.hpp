#pragma once
// A template object: a named factory that fills a fresh root object with its
// components and children. Instantiating runs the build with the object's
// lifecycle held back, so Awake and OnEnable see the fully built tree.
#include <functional>
#include <string>

namespace engine {

class SceneObject;

struct Template {
  std::string name;
  std::function<void(SceneObject& root)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace engine
