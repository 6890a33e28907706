/*
 * Holds one client of each kind and polls both every frame. Neither pointer is ever null, since
 * the constructor and the setters fall back to an off client, so the accessors dereference without
 * a check.
 */
#include "game/services/ServiceClients.hpp"

#include "game/services/OffAnalyticsClient.hpp"
#include "game/services/OffAttributionClient.hpp"

namespace game {

ServiceClients::ServiceClients(engine::World& world)
    : analytics_(std::make_shared<OffAnalyticsClient>()),
      attribution_(std::make_shared<OffAttributionClient>()) {
  // Reads the members on each frame, so a replaced client is no longer polled.
  world.GetFrameLoop().Subscribe(engine::FramePoint::PostLateUpdate, kPollOrder, [this] {
    analytics_->Poll();
    attribution_->Poll();
  });
}

void ServiceClients::SetAnalytics(std::shared_ptr<IAnalyticsClient> client) {
  analytics_ = client ? std::move(client) : std::make_shared<OffAnalyticsClient>();
}

void ServiceClients::SetAttribution(std::shared_ptr<IAttributionClient> client) {
  attribution_ = client ? std::move(client) : std::make_shared<OffAttributionClient>();
}

}  // namespace game
