#pragma once
// Sends the analytics login event, tagged with this device's identifier. One
// per run: the registered instance keeps its object across scene loads, and a
// reloaded scene's copy stays an inert duplicate.
//
// The identifier is the engine's salted device hash (engine::DeviceId), never
// the machine's own id: the hash reveals nothing of it and links nothing
// outside this app.
#include <memory>
#include <vector>

#include "game/services/IAnalyticsClient.hpp"
#include "zubkit/toolkit/SingletonBehaviour.hpp"

namespace game {

class AnalyticsManager : public Zubkit::SingletonBehaviour<AnalyticsManager> {
 public:
  // The analytics client's application object. Declared for the scene; nothing
  // sets or reads it (the world's ServiceClients holds the client in use).
  std::weak_ptr<IAnalyticsClient> app;

  // Meant to be bound where a login happens (see LoginOnStart).
  void SendEvent_login();
  // Exactly one parameter, "uid".
  std::vector<AnalyticsParameter> GetAchievementParametersBase() const;

 protected:
  void InstanceAwake() override;
};

}  // namespace game
