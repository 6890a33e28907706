/*
 * Gathers service URLs, keys and limits from a settings file and the environment, then vets the
 * URLs. Load reads the file first, lets non-empty variables override it, and checks the URLs last,
 * so both sources meet the same rules. A refused URL is cleared, which leaves that service without
 * an address, and the reason goes to the log.
 */
#include "game/services/ServiceSettings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.hpp"

namespace game {
namespace {

// The lambda takes unsigned char because std::tolower is undefined for negative values.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost" || host == "::1") return true;
  // Dotted IPv4 with 127 first: every address of 127.0.0.0/8 is this machine.
  int parts = 0;
  std::size_t start = 0;
  while (start <= host.size()) {
    // After the last dot find gives npos, which min turns into the end of the string; start then
    // passes the size and the loop ends. A trailing dot leaves start equal to the size, so one
    // more part is read, found empty and refused.
    const std::size_t dot = std::min(host.find('.', start), host.size());
    const std::string part = host.substr(start, dot - start);
    // At most three digits get through, so the stoi below can neither throw nor overflow.
    if (part.empty() || part.size() > 3 ||
        !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return false;
    }
    if (std::stoi(part) > 255 || (parts == 0 && part != "127")) return false;
    ++parts;
    start = dot + 1;
  }
  return parts == 4;
}

// Returns an empty path when neither variable is usable; DefaultSources then sets no file.
std::filesystem::path XdgFolder(const char* variable, const char* fallbackUnderHome) {
  const char* xdg = std::getenv(variable);
  // A relative XDG path is invalid by the XDG rules and is ignored.
  if (xdg != nullptr && xdg[0] == '/') return std::filesystem::path(xdg) / "deepvein";
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') {
    return std::filesystem::path(home) / fallbackUnderHome / "deepvein";
  }
  return {};
}

// A missing section, a section that is not an object or a missing field gives an empty string
// quietly. A field of another type is warned about by name, without its value.
std::string StringAt(const nlohmann::json& object, const char* section, const char* field) {
  if (!object.contains(section) || !object[section].is_object()) return {};
  const nlohmann::json& s = object[section];
  if (!s.contains(field)) return {};
  if (!s[field].is_string()) {
    engine::Log::Warning("service settings: ", section, ".", field, " is not a string; ignored");
    return {};
  }
  return s[field].get<std::string>();
}

// Overwrites the strings in out even when the file lacks them, so it has to run before the
// environment is applied.
void ReadFile(const std::filesystem::path& file, ServiceSettings& out) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return;
  std::ifstream in(file);
  nlohmann::json root = nlohmann::json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Warning("service settings: ", file.generic_string(),
                         " is not a JSON object; analytics and attribution stay off");
    return;
  }
  out.analyticsUrl = StringAt(root, "analytics", "url");
  out.attributionUrl = StringAt(root, "attribution", "url");
  out.attributionKey = StringAt(root, "attribution", "key");
  out.attributionKeyIos = StringAt(root, "attribution", "keyIos");
  // Out-of-range numbers are refused, not clamped: a timeoutMs of 50 is below 100, so the default
  // stays. The comparison uses long long so that a value too big for int is not narrowed before
  // the check.
  auto number = [&](const char* field, int& value, int lo, int hi) {
    if (!root.contains(field)) return;
    if (!root[field].is_number_integer() || root[field].get<long long>() < lo ||
        root[field].get<long long>() > hi) {
      engine::Log::Warning("service settings: ", field, " wants a whole number from ", lo, " to ",
                           hi, "; the default stays");
      return;
    }
    value = root[field].get<int>();
  };
  number("timeoutMs", out.timeoutMs, 100, 120000);
  number("queueLimit", out.queueLimit, 1, 100000);
  const auto perms = std::filesystem::status(file, ec).permissions();
  using std::filesystem::perms;
  // Only warns; the key is still used. With mode 640 the group bit triggers it, with 600 nothing
  // does.
  if (!out.attributionKey.empty() && !ec &&
      (perms & (perms::group_read | perms::others_read)) != perms::none) {
    engine::Log::Warning("service settings: ", file.generic_string(),
                         " holds a key and others can read it (chmod 600 it)");
  }
}

}  // namespace

// Writes to why only on refusal, and why may be null.
bool ServiceSettings::IsAllowedUrl(std::string_view url, std::string* why) {
  auto refuse = [&](const char* reason) {
    if (why != nullptr) *why = reason;
    return false;
  };
  const std::string lower = Lower(url);
  bool secure = false;
  std::size_t rest = 0;
  if (lower.rfind("https://", 0) == 0) {
    secure = true;
    rest = 8;
  } else if (lower.rfind("http://", 0) == 0) {
    rest = 7;
  } else {
    return refuse("only https:// and http:// URLs are used");
  }
  // The authority ends at the first slash, question mark or hash. For plain http to localhost:8080
  // with the path /v1, rest is 7 and end is 21, which leaves localhost:8080 and then the host
  // localhost.
  const std::size_t end = lower.find_first_of("/?#", rest);
  const std::string authority =
      lower.substr(rest, end == std::string::npos ? std::string::npos : end - rest);
  // Has to come before the host is cut out: in localhost:80@other the cut at the first colon would
  // give localhost, while the real host is other.
  if (authority.find('@') != std::string::npos) return refuse("a URL may not carry credentials");
  if (end != std::string::npos && lower.find_first_of("?#", end) != std::string::npos) {
    return refuse("a base URL may not carry a query or fragment");
  }
  std::string host;
  // An IPv6 host holds colons itself, so it is cut at the brackets: [::1]:8080 gives ::1, the form
  // IsLoopbackHost compares with.
  if (!authority.empty() && authority[0] == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return refuse("the URL's host is malformed");
    host = authority.substr(1, close - 1);
  } else {
    host = authority.substr(0, authority.find(':'));
  }
  if (host.empty()) return refuse("the URL has no host");
  if (!secure && !IsLoopbackHost(host)) {
    return refuse("plain http goes to this machine only (127.0.0.1, localhost, [::1]); use https");
  }
  return true;
}

ServiceSettings::Sources ServiceSettings::DefaultSources() {
  Sources s;
  s.getenv = [](const char* name) { return static_cast<const char*>(std::getenv(name)); };
  const std::filesystem::path config = XdgFolder("XDG_CONFIG_HOME", ".config");
  if (!config.empty()) s.file = config / "services.json";
  return s;
}

ServiceSettings ServiceSettings::Load(const Sources& sources) {
  ServiceSettings out;
  out.dataFolder = XdgFolder("XDG_DATA_HOME", ".local/share");
  ReadFile(sources.file, out);
  auto env = [&](const char* name, std::string& value) {
    if (!sources.getenv) return;
    const char* v = sources.getenv(name);
    // An empty variable counts as unset and cannot blank out a value from the file.
    if (v != nullptr && v[0] != '\0') value = v;
  };
  env("DEEPVEIN_ANALYTICS_URL", out.analyticsUrl);
  env("DEEPVEIN_ATTRIBUTION_URL", out.attributionUrl);
  env("DEEPVEIN_ATTRIBUTION_KEY", out.attributionKey);

  auto check = [](const char* service, std::string& url) {
    std::string why;
    if (url.empty() || IsAllowedUrl(url, &why)) return;
    // The reason, not the URL: a refused URL may hold what it should not.
    engine::Log::Warning(service, " off: its URL is refused: ", why);
    url.clear();
  };
  check("analytics", out.analyticsUrl);
  check("attribution", out.attributionUrl);
  // Runs after the checks, so a refused URL, by now empty, does not bring a second warning about
  // the key. The URL itself stays set.
  if (!out.attributionUrl.empty() && out.attributionKey.empty()) {
    engine::Log::Warning(
        "attribution off: a URL but no key (DEEPVEIN_ATTRIBUTION_KEY or attribution.key)");
  }
  return out;
}

}  // namespace game
