/*
 * Builds the login event and hands it to whichever analytics client the world's ServiceClients
 * holds at the moment of the call, so a client installed later is used without touching this
 * object.
 */
#include "game/services/AnalyticsManager.hpp"

#include "engine/core/DeviceId.hpp"
#include "engine/core/SceneObject.hpp"
#include "game/core/GameTrace.hpp"
#include "game/services/ServiceClients.hpp"

namespace game {

void AnalyticsManager::InstanceAwake() { GetWorld().DontDestroyOnLoad(&GetSceneObject()); }

void AnalyticsManager::SendEvent_login() {
  const std::vector<AnalyticsParameter> parameters = GetAchievementParametersBase();
  // The client gets a span over this local list, valid only until the call returns.
  ServiceClients::Of(GetWorld()).Analytics().LogEvent(IAnalyticsClient::kEventLogin, parameters);
  // The name and the count: the values are identifiers and stay out of traces.
  GameTrace::Emit("analytics_event", {{"name", IAnalyticsClient::kEventLogin},
                                      {"params", static_cast<int>(parameters.size())}});
}

std::vector<AnalyticsParameter> AnalyticsManager::GetAchievementParametersBase() const {
  return {{"uid", engine::DeviceId::Get()}};
}

}  // namespace game
