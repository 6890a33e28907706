#pragma once
// Shared pieces of the async tests: a component that writes its Update and
// LateUpdate into a trace (and can run a hook there), and a guard that counts
// its destruction, to see a routine's locals go.
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Async.hpp"
#include "engine/core/SceneObject.hpp"
#include "engine/core/World.hpp"
#include "tests/support/TestWorld.hpp"

namespace async_test {

using Trace = std::vector<std::string>;

inline int Frame() { return engine::Time::FrameCount(); }
inline std::string At(const char* what, int frame) { return what + std::to_string(frame); }

class Probe final : public engine::Component {
 public:
  void Update() override {
    if (trace != nullptr) trace->push_back(At("U", Frame()));
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (trace != nullptr) trace->push_back(At("L", Frame()));
    if (onLateUpdate) onLateUpdate();
  }
  Trace* trace = nullptr;
  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;
};

// A component without per-frame hooks: something for routines to belong to.
class Owner final : public engine::Component {};

struct Guard {
  explicit Guard(int* destroyed) : destroyed_(destroyed) {}
  Guard(const Guard&) = delete;
  Guard& operator=(const Guard&) = delete;
  ~Guard() { ++*destroyed_; }
  int* destroyed_;
};

inline engine::AsyncScheduler& Scheduler(engine::World& world) {
  return world.Service<engine::AsyncScheduler>();
}

}  // namespace async_test
