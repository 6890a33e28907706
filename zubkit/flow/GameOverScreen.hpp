#pragma once
// The screen that ends a level in failure. Hidden (its root inactive in the
// scene) until shown, and only ever shown. Showing it fades the recording
// finger out, if the scene has one, and writes a `level` "over" event to the trace.
#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "zubkit/toolkit/SingletonBehaviour.hpp"

namespace Zubkit {

class GameOverScreen : public SingletonBehaviour<GameOverScreen> {
 public:
  // Set in the scene.
  engine::Handle<engine::SceneObject> view;

  void Show();

 protected:
  void InstanceAwake() override {}
};

}  // namespace Zubkit
