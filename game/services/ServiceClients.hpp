#pragma once
// The world's analytics and attribution clients: off until the app (or a test)
// installs others. Clients that do their work on a thread of their own get one
// Poll a frame on the main thread, at the end of the late-update phase, to
// report what they did.
#include <memory>
#include <string>

#include "engine/core/World.hpp"
#include "game/services/IAnalyticsClient.hpp"
#include "game/services/IAttributionClient.hpp"

namespace game {

class ServiceClients final : public engine::WorldService {
 public:
  // After the engine's own services of that point.
  static constexpr int kPollOrder = 900;

  explicit ServiceClients(engine::World& world);

  IAnalyticsClient& Analytics() { return *analytics_; }
  IAttributionClient& Attribution() { return *attribution_; }
  // Null puts the off client back.
  void SetAnalytics(std::shared_ptr<IAnalyticsClient> client);
  void SetAttribution(std::shared_ptr<IAttributionClient> client);

  // The attribution keys a scene gives its AttributionManager, as an editor
  // would have: set by the app from the service settings, empty otherwise.
  const std::string& AttributionKey() const { return attributionKey_; }
  const std::string& AttributionKeyIos() const { return attributionKeyIos_; }
  void SetAttributionKeys(std::string key, std::string keyIos) {
    attributionKey_ = std::move(key);
    attributionKeyIos_ = std::move(keyIos);
  }

  static ServiceClients& Of(engine::World& world) { return world.Service<ServiceClients>(); }

 private:
  std::string attributionKey_;
  std::string attributionKeyIos_;
  std::shared_ptr<IAnalyticsClient> analytics_;
  std::shared_ptr<IAttributionClient> attribution_;
};

}  // namespace game
