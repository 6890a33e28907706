#pragma once
// The toolkit gallery: the component toolkit at work on one portrait screen,
// each piece labelled. A card that flies in and slides off (the two movers) and
// a dot on an endless trip; a 3D row of the three oscillators and a spinner and
// a row of billboards beside a plain quad, all seen by a swaying camera; a
// panel switching named UI states from buttons; a crate that destroys itself;
// and the canvas limiter's 9:16 band, which shows as an inset frame on windows
// taller than 9:16.
#include <string_view>

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

namespace Zubkit {

class ZubkitToolkitScene {
 public:
  static constexpr std::string_view kName = "ZubkitToolkit";

  // Builds the scene into `world`. Reads its looks and colours from assets/data
  // and stops start-up if one is missing or malformed.
  static void Build(engine::World& world);
};

// Appends the gallery to the build list under ZubkitToolkitScene::kName.
void RegisterToolkitScene(engine::SceneManager& scenes);

}  // namespace Zubkit
