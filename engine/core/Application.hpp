#pragma once
// The real frame loop: measures time, polls the backend, steps the world,
// presents, and paces to the target frame rate when vertical sync is off.
#include <functional>

#include "engine/backend/Backend.hpp"
#include "engine/core/World.hpp"

namespace engine {

struct RunLimits {
  int maxFrames = -1;        // stop after this many frames (-1: no limit)
  double maxSeconds = -1.0;  // stop after this much real time (-1: no limit)
  // Fixed frame step instead of the clock (deterministic runs, recording).
  float fixedDelta = 0.0f;
};

class Application {
 public:
  Application(World& world, Backend& backend) : world_(world), backend_(backend) {}

  // Runs until the backend or the game asks to quit, or a limit is reached.
  // Returns the number of frames run.
  int Run(const RunLimits& limits = {});
  // Called after every frame's step, before presenting (tracing, tools).
  std::function<void(World&)> onFrame;

 private:
  World& world_;
  Backend& backend_;
};

}  // namespace engine
