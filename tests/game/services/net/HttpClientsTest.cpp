/*
 * Tests the HTTP clients against servers on the loopback interface, first the analytics client
 * alone and then both clients under the real managers. An event goes from LogEvent into a queue
 * backed by a file and from there to the server in the background, so the tests wait on the
 * poster's counters or on the server, not on fixed delays. Outages are played by a port nobody
 * listens on or by switching the server's mode, and restarts by building a new client on the same
 * folder. The last test searches everything written along the way for the key and the device ids.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/DeviceId.hpp"
#include "game/core/GameTrace.hpp"
#include "game/services/ServiceClients.hpp"
#include "game/services/ServicesContent.hpp"
#include "game/services/net/HttpAnalyticsClient.hpp"
#include "game/services/net/HttpAttributionClient.hpp"
#include "game/services/net/HttpServices.hpp"
#include "tests/game/services/net/LoopbackServer.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

using game::AnalyticsParameter;
using game::HttpAnalyticsClient;
using game::HttpPoster;
using game::HttpPosterOptions;
using testing_support::LoopbackServer;
using testing_support::TestWorld;
using Stats = HttpPoster::Stats;

constexpr auto kWait = std::chrono::seconds(20);  // a bound against hangs, not a timing check
// Distinctive enough that finding it in a log line, URL, body or file can only mean that the key
// was passed on.
constexpr const char* kKey = "attr-key-7f3e9b2c51d04a68";

// Empties the folder on every call, so a test that restarts a client calls it once and keeps the
// path. It needs a running test for the name. In a parameterized test that name contains a slash,
// which simply adds another folder level.
std::filesystem::path FreshFolder(const std::string& name) {
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / "deepvein_http" /
      ::testing::UnitTest::GetInstance()->current_test_info()->name() / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

// The defaults suit a server that answers. A test that waits for a timeout passes a shorter one.
HttpPosterOptions Options(int port, const std::filesystem::path& folder, int timeoutMs = 5000) {
  HttpPosterOptions o;
  o.name = "analytics";
  o.baseUrl = "http://127.0.0.1:" + std::to_string(port);
  o.timeoutMs = timeoutMs;
  // Retries only when the test says so (RetryNow) or a new event comes.
  o.retryMs = 3'600'000;
  o.maxRetryMs = 3'600'000;
  o.flushOnExitMs = 0;
  o.queueFile = folder / "analytics-outbox.json";
  o.queueLimit = 50;
  return o;
}

// Sends the same kind of event as the login at startup. The uid serves as a label by which a test
// recognizes the event on the server.
void Login(HttpAnalyticsClient& client, const std::string& uid) {
  const AnalyticsParameter p[] = {{"uid", uid}};
  client.LogEvent(game::IAnalyticsClient::kEventLogin, p);
}

// Takes a plain function, so the conditions below can be passed by name. A condition that is not
// met within the bound gives false, which the callers turn into a failure.
bool WaitFor(HttpPoster& poster, bool (*done)(const Stats&)) {
  return poster.WaitUntil([done](const Stats& s) { return done(s); }, kWait);
}
// The failure flag alone is not enough, because another attempt could still be under way. Waiting
// for idle too means that the counters have settled.
bool FailedAndIdle(const Stats& s) { return s.failing && !s.busy; }
bool Delivered1(const Stats& s) { return s.delivered >= 1; }

// The tests read lines below the level the test run is set to.
struct LogLevelScope {
  // The old level is read in the initializer, before the body changes it. The destructor puts it
  // back even when an ASSERT leaves the test early.
  explicit LogLevelScope(engine::LogLevel level) : previous(engine::Log::MinLevel()) {
    engine::Log::SetMinLevel(level);
  }
  ~LogLevelScope() { engine::Log::SetMinLevel(previous); }
  engine::LogLevel previous;
};

// Throws on a malformed body, which GoogleTest reports as a failure of the test.
nlohmann::json Body(const LoopbackServer::Request& r) { return nlohmann::json::parse(r.body); }

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(HttpAnalyticsClient, PostsTheEventAsDocumented) {
  LoopbackServer server;
  HttpAnalyticsClient client(Options(server.Port(), FreshFolder("q")));
  // The quote in the uid has to be escaped in the JSON. Comparing the parsed body shows that it
  // arrives unchanged.
  Login(client, "abc\"1");
  ASSERT_TRUE(server.WaitForReceived(1));
  const LoopbackServer::Request r = server.Received()[0];
  EXPECT_EQ(r.target, "/v1/events");
  const nlohmann::json body = Body(r);
  EXPECT_EQ(body["name"], "login");
  EXPECT_EQ(body["params"], (nlohmann::json{{"uid", "abc\"1"}}));
  EXPECT_TRUE(body["time"].is_string());
  // The server has the request before the client has handled the answer, so the queue may be
  // checked only after the delivery is counted.
  ASSERT_TRUE(WaitFor(client.Poster(), Delivered1));
  EXPECT_EQ(client.Poster().GetStats().queued, 0u);
}

// A server that is down, too slow for the timeout, or failing: the event stays
// queued and goes out once the server answers again.
enum class Outage { Down, Slow, Error500 };
struct OutageCase {
  const char* name;
  Outage outage;
  friend void PrintTo(const OutageCase& c, std::ostream* os) { *os << c.name; }
};

class HttpOutageTest : public ::testing::TestWithParam<OutageCase> {};

TEST_P(HttpOutageTest, TheEventWaitsAndIsDeliveredWhenTheServerAnswersAgain) {
  const Outage outage = GetParam().outage;
  std::unique_ptr<LoopbackServer> server;
  int port = 0;
  if (outage == Outage::Down) {
    // Nothing listens here yet. The port number is kept so that a server can be started on it
    // later, at the address the client already has.
    port = LoopbackServer::DownPort();
  } else {
    server = std::make_unique<LoopbackServer>(
        0, outage == Outage::Slow ? LoopbackServer::Mode::Hang : LoopbackServer::Mode::Error500);
    port = server->Port();
  }
  TestWorld t;
  LogLevelScope info(engine::LogLevel::Info);
  {
    // The short timeout lets the hanging server count as failed after 300 ms instead of the usual
    // 5 seconds.
    HttpAnalyticsClient client(Options(port, FreshFolder("q"), /*timeoutMs=*/300));
    Login(client, "u1");
    t.Step(3);  // frames go on while the request is out
    client.Poll();
    ASSERT_TRUE(WaitFor(client.Poster(), FailedAndIdle));
    // Failures are noticed in the background, and Poll brings the report into the log. The warning
    // is therefore counted after this call.
    client.Poll();
    EXPECT_EQ(client.Poster().GetStats().queued, 1u);
    EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "analytics: endpoint not answering"), 1);

    if (server) {
      server->SetMode(LoopbackServer::Mode::Ok);
      // Lets go of the request that the hanging mode was holding.
      server->Release();
    } else {
      server = std::make_unique<LoopbackServer>(port);
      ASSERT_GT(server->Port(), 0);
    }
    // The retry delay is an hour in these options, so without this call the event would stay
    // queued past the wait.
    client.Poster().RetryNow();
    ASSERT_TRUE(WaitFor(client.Poster(), Delivered1));
    client.Poll();
    EXPECT_EQ(client.Poster().GetStats().queued, 0u);
  }
  // The client is gone by now, so no late request can change the list. One entry is expected even
  // where a failed attempt came first.
  ASSERT_EQ(server->Received().size(), 1u);
  EXPECT_EQ(Body(server->Received()[0])["params"]["uid"], "u1");
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Info, "analytics: endpoint answers again"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, HttpOutageTest,
                         ::testing::Values(OutageCase{"Down", Outage::Down},
                                           OutageCase{"SlowPastTheTimeout", Outage::Slow},
                                           OutageCase{"Answers500", Outage::Error500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HttpAnalyticsClient, WhatWasQueuedGoesOutAfterARestartOfTheClient) {
  const std::filesystem::path folder = FreshFolder("q");
  const int port = LoopbackServer::DownPort();
  {
    HttpAnalyticsClient client(Options(port, folder));
    Login(client, "before-restart");
    // Makes sure that the failed attempt is over before the client is destroyed, so the event is
    // still queued when the block ends.
    ASSERT_TRUE(WaitFor(client.Poster(), FailedAndIdle));
  }
  // The file holds the body only; the restarted client sends it at once.
  EXPECT_NE(ReadAll(folder / "analytics-outbox.json").find("before-restart"), std::string::npos);
  LoopbackServer server(port);
  ASSERT_GT(server.Port(), 0);
  HttpAnalyticsClient client(Options(port, folder));
  EXPECT_EQ(client.Poster().GetStats().queued, 1u);
  ASSERT_TRUE(WaitFor(client.Poster(), Delivered1));
  ASSERT_EQ(server.Received().size(), 1u);
  EXPECT_EQ(Body(server.Received()[0])["params"]["uid"], "before-restart");
}

TEST(HttpAnalyticsClient, AFullQueueDropsTheOldestAndCountsThem) {
  const std::filesystem::path folder = FreshFolder("q");
  const int port = LoopbackServer::DownPort();
  HttpPosterOptions options = Options(port, folder);
  options.queueLimit = 3;
  TestWorld t;
  {
    HttpAnalyticsClient client(options);
    for (int i = 1; i <= 5; ++i) Login(client, "n" + std::to_string(i));
    ASSERT_TRUE(WaitFor(client.Poster(), FailedAndIdle));
    const Stats s = client.Poster().GetStats();
    EXPECT_EQ(s.queued, 3u);
    // Five events into three places: n1 and n2 are dropped.
    EXPECT_EQ(s.dropped, 2u);
  }
  // Two events were dropped, but the warning may appear only once.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "outbox full"), 1);

  LoopbackServer server(port);
  ASSERT_GT(server.Port(), 0);
  HttpAnalyticsClient client(options);
  EXPECT_EQ(client.Poster().GetStats().dropped, 2u);  // the count survives the restart too
  ASSERT_TRUE(client.Poster().WaitUntil([](const Stats& s) { return s.delivered >= 3; }, kWait));
  std::vector<std::string> uids;
  for (const auto& r : server.Received()) uids.push_back(Body(r)["params"]["uid"]);
  // Also checks the order, which must be oldest first across the restart.
  EXPECT_EQ(uids, (std::vector<std::string>{"n3", "n4", "n5"}));
}

TEST(HttpAnalyticsClient, ARefusedRequestIsDroppedNotRetried) {
  httplib::Server refusing;
  refusing.Post("/v1/events",
                [](const httplib::Request&, httplib::Response& res) { res.status = 400; });
  // Binding comes before the thread starts, so the port is known here and the client can already
  // connect while the loop is starting up.
  const int port = refusing.bind_to_any_port("127.0.0.1");
  std::thread loop([&] { refusing.listen_after_bind(); });
  {
    HttpAnalyticsClient client(Options(port, FreshFolder("q")));
    Login(client, "u");
    // Waits for the rejected counter, since delivered never rises for this event. A status of 400
    // takes the event off the queue, whereas the 500 in the outage test keeps it there.
    ASSERT_TRUE(client.Poster().WaitUntil([](const Stats& s) { return s.rejected == 1; }, kWait));
    EXPECT_EQ(client.Poster().GetStats().queued, 0u);
  }
  while (!refusing.is_running()) std::this_thread::yield();
  // Stopping takes effect only on a running server, hence the wait above. The thread uses the
  // server by reference, so it has to be joined before the server is destroyed.
  refusing.stop();
  loop.join();
}

// --- The managers over real HTTP --------------------------------------------------------------

std::string RawMachineId() {
  // Takes the first file that yields a word. The result is empty on a machine that has neither
  // file.
  for (const char* file : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
    std::ifstream in(file);
    std::string id;
    if (in >> id && !id.empty()) return id;
  }
  return {};
}

TEST(HttpServices, LoginAndConnectsArriveAndNoSecretReachesTheLogOrTrace) {
  LoopbackServer server;
  const std::filesystem::path folder = FreshFolder("data");
  // Lies inside the data folder, so the file scan at the end covers the trace as well.
  const std::filesystem::path trace = folder / "trace.jsonl";
  LogLevelScope debug(engine::LogLevel::Debug);
  ASSERT_TRUE(game::GameTrace::Open(trace.string()));
  {
    TestWorld t;
    game::ServiceSettings settings;
    // The slash at the end must not be doubled: the request is still expected at /v1/events.
    settings.analyticsUrl = server.Url() + "/";
    settings.attributionUrl = server.Url();
    settings.attributionKey = kKey;
    settings.dataFolder = folder;
    // Installed before the scene is built, so that the managers find the HTTP clients when they
    // start.
    game::HttpServices::Install(t.world, settings);
    t.world.BuildScene([](engine::World& w) { game::ServicesContent::Build(w); });
    t.Step();
    t.world.SetApplicationPaused(true);
    t.Step();
    t.world.SetApplicationPaused(false);
    t.Step();
    // The first frame brings the login and one connect, and the resume brings a second connect,
    // which makes three requests.
    ASSERT_TRUE(server.WaitForReceived(3));
    t.Step();  // the clients' reports reach the log

    std::vector<LoopbackServer::Request> got = server.Received();
    int events = 0, connects = 0;
    // The two clients send independently, so their requests may arrive in any order and are told
    // apart by target.
    for (const auto& r : got) {
      EXPECT_EQ(r.target.find(kKey), std::string::npos);  // never in a URL
      EXPECT_EQ(r.body.find(kKey), std::string::npos);
      if (r.target == "/v1/events") {
        ++events;
        EXPECT_EQ(Body(r)["params"], (nlohmann::json{{"uid", engine::DeviceId::Get()}}));
        EXPECT_EQ(r.authorization, "");
      } else {
        ++connects;
        EXPECT_EQ(r.target, "/v1/connect");
        // The key travels in this header alone. The analytics request must carry no authorization
        // at all.
        EXPECT_EQ(r.authorization, std::string("Bearer ") + kKey);
        EXPECT_EQ(Body(r)["uid"], engine::DeviceId::Get());
      }
    }
    EXPECT_EQ(events, 1);
    EXPECT_EQ(connects, 2);

    const std::string raw = RawMachineId();
    // Shows that the services did write to the captured log, so the searches below have something
    // to look through.
    EXPECT_GT(t.CountLogs(engine::LogLevel::Info, "attribution on"), 0);
    for (const auto& line : t.logs) {
      EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find(engine::DeviceId::Get()), std::string::npos) << line.text;
      // An empty search text is found in every string, so the check would fail on a machine
      // without an id.
      if (!raw.empty()) {
        EXPECT_EQ(line.text.find(raw), std::string::npos) << line.text;
      }
    }
  }
  // Closed before reading, so that everything traced is in the file.
  game::GameTrace::Close();
  const std::string traced = ReadAll(trace);
  // Confirms that the trace was written before it is searched for what must not be there.
  EXPECT_NE(traced.find("attribution_connect"), std::string::npos);
  EXPECT_EQ(traced.find(kKey), std::string::npos);
  EXPECT_EQ(traced.find(engine::DeviceId::Get()), std::string::npos);
  // Covers what the clients stored as well. The world is gone by now, so the files are in their
  // final state.
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(ReadAll(file.path()).find(kKey), std::string::npos) << file.path();
  }
}

}  // namespace
