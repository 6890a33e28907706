#pragma once
// What the command line may change about a game scene as it is built.
#include <string>

namespace game {

struct SceneOptions {
  int paramIndex = 0;        // the watcher's DebugParamIndex
  bool autoplay = false;     // add the built-in finger
  bool openUpgrade = false;  // start with the upgrade panel open
  // The capture build: the upgrade panel without its own button and without
  // the playable gate, and none of the player's rules (progression, field cap,
  // tap strike, hint, settings, save): a capture sequence drives the panel as
  // written and brings its own button.
  bool capturePanel = false;
  std::string saveDirectory = {};  // where the player's game is kept; empty: not kept
  bool freshStart = false;         // do not read the save (it is written over later)
  bool liveReload = false;         // edited tuning assets come into force while it runs
};

}  // namespace game
