#pragma once
// The button gallery: every piece of the button framework on one portrait
// 1080 x 1920 screen, to see and try: scale, tint and clip looks, the three
// click-keep levels and a disabled button, a radio group, a toggle, a group
// that enters staggered (replayable) and a scrolling list of buttons.
#include <string_view>

#include "engine/core/SceneManager.hpp"
#include "engine/core/World.hpp"

namespace Zubkit {

class ZubkitGalleryScene {
 public:
  static constexpr std::string_view kName = "ZubkitGallery";

  // Builds the scene into `world` (as the scene manager does on load). Reads the
  // button looks from assets/data and stops start-up if one is missing or malformed.
  static void Build(engine::World& world);
};

// Appends the gallery to the build list under ZubkitGalleryScene::kName.
void RegisterGalleryScene(engine::SceneManager& scenes);

}  // namespace Zubkit
