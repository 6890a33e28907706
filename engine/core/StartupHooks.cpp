#include "engine/core/StartupHooks.hpp"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<StartupHooks::Hook>& Hooks() {
  static std::vector<StartupHooks::Hook> hooks;
  return hooks;
}

// Its presence in a world marks the hooks as run there.
struct StartupHooksRan : WorldService {
  explicit StartupHooksRan(World&) {}
};

}  // namespace

void StartupHooks::Register(Hook hook) {
  auto& hooks = Hooks();
  if (hook != nullptr && std::find(hooks.begin(), hooks.end(), hook) == hooks.end()) {
    hooks.push_back(hook);
  }
}

void StartupHooks::Run(World& world) {
  if (HaveRun(world)) return;
  world.Service<StartupHooksRan>();
  world.MakeCurrent();
  for (Hook hook : Hooks()) hook(world);
}

bool StartupHooks::HaveRun(const World& world) {
  return world.FindService<StartupHooksRan>() != nullptr;
}

}  // namespace engine
