#pragma once
// Code that must run once when the application loads, before its first scene
// is built: the moment a component engine calls "on application load". Layers
// above the engine register their hooks; the app runs them once on its world
// right before it loads the first scene, so anything a scene sets on its own
// first frame (a frame rate, say) comes after the hooks and wins.
#include "engine/core/World.hpp"

namespace engine {

class StartupHooks {
 public:
  using Hook = void (*)(World&);

  // In the order registered; registering the same hook twice keeps one.
  static void Register(Hook hook);
  // Runs every registered hook on `world` the first time it is called for that
  // world; later calls do nothing.
  static void Run(World& world);
  static bool HaveRun(const World& world);
};

}  // namespace engine
