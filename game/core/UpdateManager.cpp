#include "game/core/UpdateManager.hpp"

#include "engine/core/World.hpp"

namespace game {

void UpdateManager::Awake() {
  if (inst_) {
    // A second hub removes only itself; its object may carry other things.
    engine::Destroy(this);
    return;
  }
  inst_ = this;
}

void UpdateManager::SetUpdateReady(bool ready) {
  if (isUpdateReady != ready) isUpdateReady = ready;
}

void UpdateManager::Update() {
  if (isUpdateReady) ev_Update.Invoke();
}

}  // namespace game
