/*
 * Checks how service settings are put together from environment variables and a JSON file, and
 * which endpoint URLs are accepted. The environment is a map behind a lookup function, so the
 * process's real variables play no part. Each Load builds new settings from the current map and
 * file, and the captured log shows which problems were reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "game/services/ServiceSettings.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using game::ServiceSettings;

struct UrlCase {
  const char* url;
  bool allowed;
  // GoogleTest finds this by name lookup and prints the URL in failure messages instead of the raw
  // bytes of the struct.
  friend void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.url; }
};

class AllowedUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(AllowedUrlTest, HttpsAnywherePlainHttpOnlyToThisMachineNothingSecretInside) {
  EXPECT_EQ(ServiceSettings::IsAllowedUrl(GetParam().url), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AllowedUrlTest,
    ::testing::Values(
        UrlCase{"https://collect.example.org", true},
        UrlCase{"HTTPS://Collect.Example.org:8443/base", true},
        UrlCase{"http://127.0.0.1:8765", true}, UrlCase{"http://127.8.9.10/x", true},
        UrlCase{"http://localhost:1", true}, UrlCase{"http://[::1]:8765/", true},
        UrlCase{"http://collect.example.org", false}, UrlCase{"http://10.0.0.5:8765", false},
        UrlCase{"http://127.0.0.1.example.org", false}, UrlCase{"http://128.0.0.1", false},
        UrlCase{"https://user:pw@collect.example.org", false},
        UrlCase{"https://collect.example.org/?key=1", false}, UrlCase{"ftp://127.0.0.1", false},
        UrlCase{"https://", false}, UrlCase{"127.0.0.1:8765", false}));

class ServiceSettingsLoadTest : public ::testing::Test {
 protected:
  ServiceSettings Load() {
    ServiceSettings::Sources s;
    // Returns null for a name that is not set, as std::getenv does. The pointer leads into the
    // map's own string, so it holds until that entry is changed.
    s.getenv = [this](const char* name) -> const char* {
      auto it = env.find(name);
      return it == env.end() ? nullptr : it->second.c_str();
    };
    s.file = file;
    return ServiceSettings::Load(s);
  }
  // Replaces the old content, so a test can write the file more than once.
  void WriteFile(const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  testing_support::TestWorld t;  // captures the log
  std::map<std::string, std::string> env;
  std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "deepvein_settings" /
                               ::testing::UnitTest::GetInstance()->current_test_info()->name() /
                               "services.json";
};

TEST_F(ServiceSettingsLoadTest, OffWithoutAnything) {
  const ServiceSettings s = Load();
  EXPECT_FALSE(s.AnalyticsEnabled());
  EXPECT_FALSE(s.AttributionEnabled());
  EXPECT_TRUE(t.logs.empty());
}

TEST_F(ServiceSettingsLoadTest, TheFileEnablesAndTheEnvironmentWins) {
  WriteFile(R"({"analytics":{"url":"https://a.example.org"},
               "attribution":{"url":"https://b.example.org","key":"file-key","keyIos":"ios-key"},
               "timeoutMs":2500,"queueLimit":7})");
  ServiceSettings s = Load();
  EXPECT_EQ(s.analyticsUrl, "https://a.example.org");
  EXPECT_EQ(s.attributionKey, "file-key");
  EXPECT_EQ(s.attributionKeyIos, "ios-key");
  EXPECT_EQ(s.timeoutMs, 2500);
  EXPECT_EQ(s.queueLimit, 7);
  EXPECT_TRUE(s.AttributionEnabled());
  // A key in a file others can read is worth a warning; owner-only is quiet.
  using std::filesystem::perms;
  // This call sets the exact mode. The file was created with whatever the umask allowed, so the
  // first Load may already have warned, and the log is cleared before counting.
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write | perms::others_read);
  t.logs.clear();
  Load();
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "others can read it"), 1);
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
  t.logs.clear();
  Load();
  EXPECT_TRUE(t.logs.empty());

  env = {{"DEEPVEIN_ANALYTICS_URL", "http://127.0.0.1:9"}, {"DEEPVEIN_ATTRIBUTION_KEY", "env-key"}};
  // The sources are merged value by value: the analytics URL and the key now come from the
  // environment, while the attribution URL still comes from the file.
  s = Load();
  EXPECT_EQ(s.analyticsUrl, "http://127.0.0.1:9");
  EXPECT_EQ(s.attributionUrl, "https://b.example.org");
  EXPECT_EQ(s.attributionKey, "env-key");
}

TEST_F(ServiceSettingsLoadTest, ProblemsLeaveTheServiceOffWithAWarningThatNamesNoSecret) {
  // This URL breaks two rules, plain http to another machine and a query. The attribution URL is
  // fine by itself but lacks its key.
  env = {{"DEEPVEIN_ANALYTICS_URL", "http://collect.example.org/?token=hunter2"},
         {"DEEPVEIN_ATTRIBUTION_URL", "https://b.example.org"}};
  const ServiceSettings s = Load();
  EXPECT_FALSE(s.AnalyticsEnabled());
  EXPECT_FALSE(s.AttributionEnabled());  // a URL without a key
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "analytics off"), 1);
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "attribution off"), 1);
  for (const auto& l : t.logs) EXPECT_EQ(l.text.find("hunter2"), std::string::npos);

  WriteFile("{ not json");
  t.logs.clear();
  // With the environment empty, the broken file is the only source left.
  env.clear();
  EXPECT_FALSE(Load().AnalyticsEnabled());
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "is not a JSON object"), 1);
}

}  // namespace
