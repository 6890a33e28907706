/*
 * Turns settings into live clients: Install stores the attribution keys, then, for each service
 * that is enabled and whose URL passes the check, builds poster options, logs where requests will
 * go and registers an HTTP client. The two services are decided separately, so a refused URL for
 * one does not stop the other.
 */
#include "game/services/net/HttpServices.hpp"

#include <memory>

#include "engine/core/Log.hpp"
#include "game/services/ServiceClients.hpp"
#include "game/services/net/HttpAnalyticsClient.hpp"
#include "game/services/net/HttpAttributionClient.hpp"

namespace game {
namespace {

// The clients' paths start with a slash, so a base ending in "/api//" is cut to "/api" and joins
// as "/api/v1/events".
std::string TrimSlash(std::string url) {
  while (!url.empty() && url.back() == '/') url.pop_back();
  return url;
}

HttpPosterOptions Options(const char* name, const std::string& url,
                          const ServiceSettings& settings) {
  HttpPosterOptions o;
  o.name = name;
  o.baseUrl = TrimSlash(url);
  o.timeoutMs = settings.timeoutMs;
  o.queueLimit = static_cast<std::size_t>(settings.queueLimit);
  // The name keeps the two services' queue files apart. Without a data folder queueFile stays
  // empty, and unsent requests are held in memory only.
  if (!settings.dataFolder.empty()) {
    o.queueFile = settings.dataFolder / (std::string(name) + "-outbox.json");
  }
  return o;
}

}  // namespace

void HttpServices::Install(engine::World& world, const ServiceSettings& settings) {
  ServiceClients& clients = ServiceClients::Of(world);
  clients.SetAttributionKeys(settings.attributionKey, settings.attributionKeyIos);
  // Settings from Load are checked already; these may have been made by hand.
  auto allowed = [](const char* service, const std::string& url) {
    std::string why;
    if (ServiceSettings::IsAllowedUrl(url, &why)) return true;
    engine::Log::Warning(service, " off: its URL is refused: ", why);
    return false;
  };
  if (settings.AnalyticsEnabled() && allowed("analytics", settings.analyticsUrl)) {
    HttpPosterOptions o = Options("analytics", settings.analyticsUrl, settings);
    engine::Log::Info("analytics on: events go to ", o.baseUrl, HttpAnalyticsClient::kPath);
    clients.SetAnalytics(std::make_shared<HttpAnalyticsClient>(std::move(o)));
  }
  if (settings.AttributionEnabled() && allowed("attribution", settings.attributionUrl)) {
    HttpPosterOptions o = Options("attribution", settings.attributionUrl, settings);
    engine::Log::Info("attribution on: connects go to ", o.baseUrl, HttpAttributionClient::kPath);
    clients.SetAttribution(
        std::make_shared<HttpAttributionClient>(std::move(o), settings.attributionKey));
  }
}

}  // namespace game
