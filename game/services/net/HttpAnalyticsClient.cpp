/*
 * Turns each logged event into one JSON body and hands it to the poster, which queues and sends
 * it; LogEvent itself does not wait for the network.
 */
#include "game/services/net/HttpAnalyticsClient.hpp"

#include "game/services/net/RequestJson.hpp"

namespace game {

HttpAnalyticsClient::HttpAnalyticsClient(HttpPosterOptions options) : poster_(std::move(options)) {}

void HttpAnalyticsClient::LogEvent(std::string_view name,
                                   std::span<const AnalyticsParameter> parameters) {
  std::string body;
  body.reserve(160);
  body += "{\"name\":";
  request_json::AppendString(body, name);
  body += ",\"params\":{";
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    // The comma goes before every member but the first, so no parameters gives {} and two give
    // {"a":"1","b":"2"}.
    if (i > 0) body.push_back(',');
    request_json::AppendString(body, parameters[i].name);
    body.push_back(':');
    request_json::AppendString(body, parameters[i].value);
  }
  body += "},\"time\":\"";
  request_json::AppendUtcNow(body);
  body += "\"}";
  poster_.Post(kPath, std::move(body));
}

}  // namespace game
