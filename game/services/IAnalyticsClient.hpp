#pragma once
// What the game asks of an analytics service: log an event by name with named
// string parameters. A call never blocks and never reports back; whether the
// event ever arrives is the client's business, not the game's.
#include <span>
#include <string>
#include <string_view>

namespace game {

struct AnalyticsParameter {
  std::string name;
  std::string value;

  bool operator==(const AnalyticsParameter&) const = default;
};

class IAnalyticsClient {
 public:
  // The client's predefined name of the login event.
  static constexpr std::string_view kEventLogin = "login";

  virtual ~IAnalyticsClient() = default;
  virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
  // Main-thread housekeeping once a frame (reporting what a worker did); cheap.
  virtual void Poll() {}
};

}  // namespace game
