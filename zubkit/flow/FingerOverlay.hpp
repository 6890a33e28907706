#pragma once
// Puts the recording finger on a scene in one call: its own canvas, drawn
// above every other, carrying FingerUI (or FakeFinger) and the view it moves:
//
//   FingerCanvas      Canvas (sort order kSortOrder), CanvasScaler, the component
//     FingerView      moved to the pointer each frame
//       TouchCircle   soft circle centred on the pointer, alpha 0 until pressed
//       Finger        the hand, pivoted on its fingertip, tilted while pressed
//
// Neither image is a hit-test target: the overlay never takes a press from
// the game beneath it.
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "engine/ui/Image.hpp"
#include "zubkit/flow/FakeFinger.hpp"
#include "zubkit/flow/FingerUI.hpp"

namespace Zubkit {

class FingerOverlay {
 public:
  static constexpr const char* kObjectName = "FingerCanvas";
  // Above any canvas a scene of ours makes, the transition blackout included:
  // the finger shows through a fade, as the person recording would see it.
  static constexpr int kSortOrder = 30000;

  struct Options {
    // FakeFinger instead of the FingerUI singleton (no build-mode hiding, no Inst()).
    bool fake = false;
    // Switches the loaded global data asset to Capture in memory, so a scene
    // made for recording shows the finger in a build that ships gameMode Build.
    // The mode stays Capture for the rest of the run.
    bool forceCapture = false;
    // Canvas units (of a 1080 x 1920 reference screen).
    float fingerHeight = 380.0f;
    float circleSize = 150.0f;
  };

  struct Parts {
    engine::SceneObject* root = nullptr;  // FingerCanvas
    engine::SceneObject* view = nullptr;
    engine::SceneObject* fingerObject = nullptr;
    engine::Image* circle = nullptr;
    engine::Image* finger = nullptr;
    FingerUI* fingerUI = nullptr;      // unless fake
    FakeFinger* fakeFinger = nullptr;  // if fake
  };

  // Builds the overlay at the scene's top level and registers its textures.
  static Parts Build(engine::World& world, const Options& options);
  static Parts Build(engine::World& world) { return Build(world, Options{}); }
};

}  // namespace Zubkit
