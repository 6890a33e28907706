#pragma once
// The screen that ends a level in success: the score, and a caption when the
// score is a new record. Hidden (its root inactive in the scene) until shown,
// and only ever shown: the next scene brings its own. Showing it fades the
// recording finger out, if the scene has one, and writes a `level` "clear"
// event to the trace.
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/ui/Label.hpp"
#include "zubkit/toolkit/SingletonBehaviour.hpp"

namespace Zubkit {

class GameClearScreen : public SingletonBehaviour<GameClearScreen> {
 public:
  // Set in the scene.
  engine::Handle<engine::Label> newRecord;
  engine::Handle<engine::Label> score;
  engine::Handle<engine::SceneObject> screen;
  // Kept for scenes that read them; the screen itself does not.
  int currentLevel = 0;
  bool isTestScene = false;

  // No record caption, empty score text.
  void Show();
  void Show(bool _newRecord, const std::string& scoreText);

 protected:
  void InstanceAwake() override {}
};

}  // namespace Zubkit
