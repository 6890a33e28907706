#pragma once
// Both clients at once, keeping every call in one journal in the order made,
// so a test can check what the game asked for and when: an event with its
// parameters, an instance asked for a key, a connect of an instance.
#include <memory>
#include <string>
#include <vector>

#include "game/services/IAnalyticsClient.hpp"
#include "game/services/IAttributionClient.hpp"

namespace game {

class ServiceRecorder final : public IAnalyticsClient, public IAttributionClient {
 public:
  enum class Kind { Event, GetInstance, Connect };
  struct Call {
    Kind kind;
    std::string name;                            // the event's name
    std::vector<AnalyticsParameter> parameters;  // the event's parameters
    std::string key;                             // the key asked for, or connected under
    int instance = 0;                            // 1, 2, ...: which instance connected
  };

  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
  std::shared_ptr<IAttributionInstance> GetInstance(std::string_view key) override;

  const std::vector<Call>& Calls() const { return *calls_; }
  std::vector<Call> CallsOf(Kind kind) const;
  void Clear() { calls_->clear(); }

 private:
  class Instance;
  // Shared with the instances handed out, which may outlive the recorder.
  std::shared_ptr<std::vector<Call>> calls_ = std::make_shared<std::vector<Call>>();
  int instances_ = 0;
};

}  // namespace game
