#pragma once
// Moves the game from one level scene to the next, or reloads the current one,
// behind a full-screen fade: the cover darkens to its peak colour, the scene
// loads while the screen is covered, and the cover fades away in the new scene.
//
// The spine of one transition (Begin):
//   freeze the game (time scale 0) -> lift the cover's canvas out of the scene
//   and keep it across the load -> [shake the camera, pause] -> fade to peak
//   -> time scale 1 -> load -> fade back -> destroy the cover.
// The sequence runs in unscaled time, so the fades are not held by the freeze.
//
// Level scenes are named prefix_NNNNN (Stage_00001, My_Stage_00002): only the
// last "_" separates the level number. A name whose tail is not a plain number
// is a test scene; its next level is prefix_00001.
//
// Writes `level` ("start") and `transition` ("begin", "covered", "loaded",
// "end") events to the engine's trace.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "zubkit/toolkit/SingletonBehaviour.hpp"

namespace Zubkit {

class NextSceneLoadHandler : public SingletonBehaviour<NextSceneLoadHandler> {
 public:
  // What a scene name says about its level.
  struct SceneName {
    std::string prefix;  // the text before the last "_" (the whole name without one)
    int level = 0;       // 0 when the tail is not a number
    bool isTestScene = false;
  };

  // The transition now or last running, shared by every handler. Only replaced, never cleared.
  static inline engine::Tween seq;

  // Set in the scene: the full-screen cover and the canvas that holds it. The
  // canvas goes with the fade into the next scene, so it must not hold the
  // handler itself (or anything else the next scene brings its own of).
  engine::Handle<engine::Image> blackoutImage;
  engine::Handle<engine::Canvas> canvas;
  int currentLevel = 0;
  bool isTestScene = false;

  // Reloads the active scene behind the fade; with `shake` the camera shakes first.
  void BeginRetry(bool shake);
  // Goes to the next level scene behind the fade.
  void BeginNextLevel();
  // Starts and returns a position shake of the main camera (an empty handle without one).
  static engine::Tween ShakeCamera();

  // The loads themselves, without any fade.
  void RetryLevel_WithoutAnim();
  void GotoNextLevel_WithoutAnim();

  static SceneName ParseSceneName(std::string_view name);
  // The scene the next level of `name` names, whether or not the build has it;
  // nothing when the next number does not fit.
  static std::optional<std::string> NextLevelName(std::string_view name);
  // True from a transition's start until its cover is gone.
  static bool InTransition() { return seq.IsActive(); }

 protected:
  void InstanceAwake() override;

 private:
  enum class Kind { Retry, Next };
  void Begin(bool shake, Kind kind);
  // The scene a next-level load goes to: the next name if the build has it, else build index 0.
  static std::string NextLevelTarget(std::string_view activeName);
  static void LoadTarget(const std::string& target);
};

}  // namespace Zubkit
