#pragma once
// Analytics over HTTP. Each event is one request:
//
//   POST {DEEPVEIN_ANALYTICS_URL}/v1/events
//   Content-Type: application/json
//   User-Agent: deepvein/1
//
//   {"name":"login","params":{"uid":"<64 hex digits>"},"time":"2026-12-30T04:50:00Z"}
//
// "params" holds the event's string parameters by name; "time" is when the
// game logged the event (UTC), which matters for events that waited in the
// queue. Any 2xx answer counts as delivered; the answer's body is ignored.
#include <memory>

#include "game/services/IAnalyticsClient.hpp"
#include "game/services/net/HttpPoster.hpp"

namespace game {

class HttpAnalyticsClient final : public IAnalyticsClient {
 public:
  static constexpr const char* kPath = "/v1/events";

  explicit HttpAnalyticsClient(HttpPosterOptions options);

  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
  void Poll() override { poster_.Poll(); }

  HttpPoster& Poster() { return poster_; }

 private:
  HttpPoster poster_;
};

}  // namespace game
