#pragma once
// The two capture scenes: the first mine as players see it (counters, field,
// lasers, the upgrade panel), driven by a keyboard sequence for recording
// promotional footage, with its own round upgrade button (a ZubButton whose
// Zubkit look presses a child, so the sequence's show and hide tweens on the
// button itself never meet it) and the fake finger over everything.
//
// These runs switch the global data asset to capture mode in memory; the
// shipped asset says Build and stays so on disk. No debug-key observer here:
// R is a sequence key.
#include <string_view>

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"
#include "game/scenes/SceneOptions.hpp"

namespace game {

class AdCaptureScene {
 public:
  static constexpr std::string_view kName1 = "AdCapture_1";
  static constexpr std::string_view kName2 = "AdCapture_2";

  // Appends both scenes to the build list.
  static void AddTo(engine::SceneManager& scenes, const SceneOptions& options = {});
  // `sequence` is 1 (AdSequence1) or 2 (AdSequence2).
  static void Build(engine::World& world, int sequence, const SceneOptions& options = {});
};

}  // namespace game
