#pragma once
// The developer's level shortcuts: retry (with the camera shake), next level,
// clear and fail, on the keys of the global data asset's Debugs section
// (R, N, C, K by default). Each key is checked on its own, in that order, so
// several may act in one frame. Only in a development run (a debug build, or
// --dev); otherwise it does nothing at all.
#include "engine/core/Component.hpp"

namespace Zubkit {

class GameEndObserver : public engine::Component {
 public:
  void Update() override;
};

}  // namespace Zubkit
