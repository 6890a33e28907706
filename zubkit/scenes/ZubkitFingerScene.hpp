#pragma once
// The finger overlay's demo: four buttons that count their taps and a scripted
// hand (FingerTour) that glides to each and presses it, with the recording
// finger drawn over everything. The presses reach the buttons through the
// overlay. A fifth button fades the finger out, as the end screens do; any key
// stops the tour and leaves the pointer to the mouse.
//
// The overlay forces Capture mode: the demo exists to show the finger, which a
// player's build (the shipped gameMode) would hide.
#include <string_view>

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

namespace Zubkit {

class ZubkitFingerScene {
 public:
  static constexpr std::string_view kName = "ZubkitFinger";

  // Builds the scene into `world`. Reads the button looks from assets/data and
  // stops start-up if one is missing or malformed.
  static void Build(engine::World& world);
};

// Appends the demo to the build list under ZubkitFingerScene::kName.
void RegisterFingerScene(engine::SceneManager& scenes);

}  // namespace Zubkit
