#pragma once
// The application's load-time hook: fixes the frame rate at 30 and creates one
// empty object, "SingletonDontDestroyOnLoad", kept across scene loads, that
// carries this component and nothing else.
//
// The app registers OnApplicationLoad with engine::StartupHooks, which run it
// once before the first scene is built; a scene that sets its own frame rate
// (the mine: 45, vsync off) does so on its first frame, after the hook, and wins.
#include "engine/core/Component.hpp"
#include "engine/core/World.hpp"

namespace Zubkit {

class SingletonPersistent : public engine::Component {
 public:
  static constexpr const char* kObjectName = "SingletonDontDestroyOnLoad";
  static constexpr int kFrameRate = 30;

  static void OnApplicationLoad(engine::World& world);
};

}  // namespace Zubkit
