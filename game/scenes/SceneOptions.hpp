#pragma once
// What the command line may change about a game scene as it is built.
namespace game {

struct SceneOptions {
  int paramIndex = 0;     // the watcher's DebugParamIndex
  bool autoplay = false;  // add the built-in finger
  bool openUpgrade = false;  // start with the upgrade panel open
  // The upgrade panel without its own button and without the playable gate:
  // a capture sequence opens and closes it and brings its own button.
  bool capturePanel = false;
};

}  // namespace game
