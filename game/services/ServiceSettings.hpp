#pragma once
// Where analytics and attribution go, if anywhere. Both stay off until given an
// endpoint, by the environment or by a settings file that is not part of the
// repository:
//
//   DEEPVEIN_ANALYTICS_URL     base URL of the analytics endpoint
//   DEEPVEIN_ATTRIBUTION_URL   base URL of the attribution endpoint
//   DEEPVEIN_ATTRIBUTION_KEY   the attribution key (attribution stays off without one)
//
//   $XDG_CONFIG_HOME/deepvein/services.json (default ~/.config/deepvein/services.json):
//   { "analytics":   { "url": "https://..." },
//     "attribution": { "url": "https://...", "key": "...", "keyIos": "..." },
//     "timeoutMs": 5000, "queueLimit": 200 }
//
// The environment wins over the file. A URL is https, or plain http to a
// loopback host only (tests, a local collector); it may not carry user
// credentials or a query, so no secret ever rides in a URL. A key is never
// logged: what this class reports names the setting, not its value.
//
// Unsent requests wait in $XDG_DATA_HOME/deepvein (default ~/.local/share/deepvein).
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace game {

struct ServiceSettings {
  std::string analyticsUrl;
  std::string attributionUrl;
  std::string attributionKey;
  std::string attributionKeyIos;
  int timeoutMs = 5000;
  int queueLimit = 200;
  std::filesystem::path dataFolder;

  bool AnalyticsEnabled() const { return !analyticsUrl.empty(); }
  bool AttributionEnabled() const { return !attributionUrl.empty() && !attributionKey.empty(); }

  // What Load reads: an environment lookup and the settings file.
  struct Sources {
    std::function<const char*(const char*)> getenv;
    std::filesystem::path file;
  };
  static Sources DefaultSources();
  // Problems (a bad file, a refused URL, a URL without a key) are logged as
  // warnings and leave that service off; never fatal.
  static ServiceSettings Load(const Sources& sources);
  static ServiceSettings Load() { return Load(DefaultSources()); }

  // True for https, and for http to 127.0.0.0/8, localhost or [::1]; false
  // with the reason otherwise.
  static bool IsAllowedUrl(std::string_view url, std::string* why = nullptr);
};

}  // namespace game
