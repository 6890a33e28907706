/*
 * Sends the login event on the first frame, provided the manager beside it is the registered one.
 */
#include "game/services/LoginOnStart.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/services/AnalyticsManager.hpp"

namespace game {

void LoginOnStart::Start() {
  AnalyticsManager* manager = GetSceneObject().GetComponent<AnalyticsManager>();
  if (manager != nullptr && manager == AnalyticsManager::Inst()) manager->SendEvent_login();
}

}  // namespace game
