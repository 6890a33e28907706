/*
 * Asks the world's attribution client for an instance under the selected key and connects it; each
 * such connect replaces the kept instance.
 */
#include "game/services/AttributionManager.hpp"

#include "game/core/GameTrace.hpp"
#include "game/services/ServiceClients.hpp"

namespace game {

// AttributionConnect reads this copy, so a change to SDK_KEY after Awake does not reach it.
void AttributionManager::Awake() { select_SDK_KEY = SDK_KEY; }

void AttributionManager::Start() { AttributionConnect(); }

void AttributionManager::OnApplicationPause(bool paused) {
  if (!paused) AttributionConnect();
}

void AttributionManager::AttributionConnect() {
  instance = ServiceClients::Of(GetWorld()).Attribution().GetInstance(select_SDK_KEY);
  if (!instance) return;
  instance->Connect();
  GameTrace::Emit("attribution_connect");
}

void AttributionManager::connectIOS(int i) {
  if (i != 3 || !instance) return;
  instance->Connect();
  GameTrace::Emit("attribution_connect");
}

}  // namespace game
