#pragma once
// What the command line may change about a game scene as it is built.
namespace game {

struct SceneOptions {
  int paramIndex = 0;        // the watcher's DebugParamIndex
  bool autoplay = false;     // add the built-in finger
  bool openUpgrade = false;  // start with the upgrade panel open
  bool liveReload = false;   // edited tuning assets come into force while it runs
};

}  // namespace game
