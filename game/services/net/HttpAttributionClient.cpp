/*
 * Hands out connect handles that share one poster. The constructor puts the key into the poster's
 * headers and keeps a digest for comparing; GetInstance returns an instance tied to that poster if
 * the digests match, or tied to nothing if they do not. Connect on a tied instance queues the
 * device id and the time.
 */
#include "game/services/net/HttpAttributionClient.hpp"

#include "engine/core/DeviceId.hpp"
#include "engine/core/Log.hpp"
#include "game/services/net/RequestJson.hpp"

namespace game {

class HttpAttributionClient::Instance final : public IAttributionInstance {
 public:
  explicit Instance(std::weak_ptr<HttpPoster> poster) : poster_(std::move(poster)) {}
  void Connect() override {
    // The link is weak so that an instance outliving the client does not keep the poster and its
    // thread alive; Connect then does nothing.
    const std::shared_ptr<HttpPoster> poster = poster_.lock();
    if (!poster) return;
    std::string body = "{\"uid\":";
    request_json::AppendString(body, engine::DeviceId::Get());
    body += ",\"time\":\"";
    request_json::AppendUtcNow(body);
    body += "\"}";
    poster->Post(kPath, std::move(body));
  }

 private:
  std::weak_ptr<HttpPoster> poster_;  // null: a key this client does not serve
};

HttpAttributionClient::HttpAttributionClient(HttpPosterOptions options, const std::string& key)
    : keyDigest_(engine::DeviceId::Sha256Hex(key)) {
  options.headers.push_back("Authorization: Bearer " + key);
  poster_ = std::make_shared<HttpPoster>(std::move(options));
}

std::shared_ptr<IAttributionInstance> HttpAttributionClient::GetInstance(std::string_view key) {
  if (engine::DeviceId::Sha256Hex(key) == keyDigest_) return std::make_shared<Instance>(poster_);
  if (!warnedKey_) {
    warnedKey_ = true;
    engine::Log::Warning("attribution: asked for a key it is not configured with; not connecting");
  }
  return std::make_shared<Instance>(std::weak_ptr<HttpPoster>());
}

}  // namespace game
