#pragma once
// The analytics client of a build or run that has not been given an endpoint:
// nothing leaves the machine; each event leaves one debug line naming it.
#include "game/services/IAnalyticsClient.hpp"

namespace game {

class OffAnalyticsClient final : public IAnalyticsClient {
 public:
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
};

}  // namespace game
