#pragma once
// Install attribution over HTTP. Each connect is one request:
//
//   POST {DEEPVEIN_ATTRIBUTION_URL}/v1/connect
//   Content-Type: application/json
//   User-Agent: deepvein/1
//   Authorization: Bearer <the attribution key>
//
//   {"uid":"<64 hex digits>","time":"2026-12-30T04:50:00Z"}
//
// "uid" is the engine's salted device hash, "time" when the game connected
// (UTC). The key travels in the header only: it is in no URL, no body, no
// queue file and no log line. A queued connect goes out under the key
// configured when it is sent.
//
// The client serves the one key it was configured with; an instance asked for
// another key connects nowhere (one warning, naming no key).
#include <memory>
#include <string>

#include "game/services/IAttributionClient.hpp"
#include "game/services/net/HttpPoster.hpp"

namespace game {

class HttpAttributionClient final : public IAttributionClient {
 public:
  static constexpr const char* kPath = "/v1/connect";

  // `options.headers` gains the key's header here.
  HttpAttributionClient(HttpPosterOptions options, const std::string& key);

  std::shared_ptr<IAttributionInstance> GetInstance(std::string_view key) override;
  void Poll() override { poster_->Poll(); }

  HttpPoster& Poster() { return *poster_; }

 private:
  class Instance;
  std::shared_ptr<HttpPoster> poster_;
  std::string keyDigest_;  // compared instead of the key itself
  bool warnedKey_ = false;
};

}  // namespace game
