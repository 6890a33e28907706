#include "game/services/OffAnalyticsClient.hpp"

#include "engine/core/Log.hpp"

namespace game {

void OffAnalyticsClient::LogEvent(std::string_view name,
                                  std::span<const AnalyticsParameter> parameters) {
  // The count only: parameter values carry identifiers.
  engine::Log::Debug("analytics off: event ", name, " not sent (", parameters.size(),
                     parameters.size() == 1 ? " parameter)" : " parameters)");
}

}  // namespace game
