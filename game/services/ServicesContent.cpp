#include "game/services/ServicesContent.hpp"

#include "engine/core/SceneObject.hpp"
#include "game/services/AnalyticsManager.hpp"
#include "game/services/AttributionManager.hpp"
#include "game/services/LoginOnStart.hpp"
#include "game/services/ServiceClients.hpp"

namespace game {

void ServicesContent::Build(engine::World& world) {
  engine::SceneObject* analytics = world.CreateObject("AnalyticsManager");
  analytics->AddComponent<AnalyticsManager>();
  analytics->AddComponent<LoginOnStart>();

  const ServiceClients& clients = ServiceClients::Of(world);
  engine::SceneObject* attribution = world.CreateObject("AttributionManager");
  // Inactive while it is filled in, so the keys are there when it wakes even
  // when built outside a scene load (tools, tests).
  attribution->SetActive(false);
  auto* manager = attribution->AddComponent<AttributionManager>();
  manager->SDK_KEY = clients.AttributionKey();
  manager->SDK_KEY_iOS = clients.AttributionKeyIos();
  attribution->SetActive(true);
}

}  // namespace game
