// The HTTP analytics and attribution clients, seen from the main thread, against
// a server in this process on 127.0.0.1.
//   BM_LogEvent/answering   one analytics event logged (body built, queued, the
//                           worker woken) while the server answers at once
//   BM_LogEvent/hung        the same while every request hangs unanswered
//   BM_FrameInFlight        one frame of a world that holds only the services,
//                           with an analytics and a connect request in flight
//                           (the server never answers): the clients' per-frame cost
//   BM_FrameDelivering      one frame that logs an event while the server answers,
//                           so the worker's reports reach the log every frame
//   BM_CurlMultiOnMainThread/N  for comparison, the design not taken: driving N
//                           plain-http transfers in flight with curl_multi_perform
//                           on the main thread each frame (no TLS counted)
// Counter allocs_per_call: heap allocations per timed call.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/AllocCounter.hpp"
#include "engine/core/DeviceId.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/World.hpp"
#include "game/services/ServiceClients.hpp"
#include "game/services/net/HttpAnalyticsClient.hpp"
#include "game/services/net/HttpAttributionClient.hpp"
#include "tests/game/services/net/LoopbackServer.hpp"

namespace {

using testing_support::LoopbackServer;

struct QuietLog {
  QuietLog() {
    previous = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  }
  ~QuietLog() { engine::Log::SetSink(std::move(previous)); }
  engine::Log::Sink previous;
};

game::HttpPosterOptions Options(const LoopbackServer& server, const char* name) {
  game::HttpPosterOptions o;
  o.name = name;
  o.baseUrl = server.Url();
  o.timeoutMs = 60'000;  // a hung request stays in flight for the whole run
  o.flushOnExitMs = 0;
  o.queueFile = std::filesystem::temp_directory_path() / "deepvein_bench" /
                (std::string(name) + "-outbox.json");
  std::filesystem::remove(o.queueFile);
  return o;  // the default bound (200) and a real file, as a player has
}

void ReportAllocs(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs_per_call"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before) /
                         static_cast<double>(state.iterations()));
}

void BM_LogEvent(benchmark::State& state) {
  QuietLog quiet;
  const bool hung = state.range(0) == 1;
  LoopbackServer server(0, hung ? LoopbackServer::Mode::Hang : LoopbackServer::Mode::Ok);
  auto client = std::make_unique<game::HttpAnalyticsClient>(Options(server, "bench-analytics"));
  const game::AnalyticsParameter params[] = {{"uid", engine::DeviceId::Get()}};
  const std::uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    client->LogEvent(game::IAnalyticsClient::kEventLogin, params);
  }
  ReportAllocs(state, before);
  client.reset();
  server.Release();
}
BENCHMARK(BM_LogEvent)->Arg(0)->Arg(1)->ArgNames({"hung"});

struct ServicesWorld {
  explicit ServicesWorld(const LoopbackServer& server) {
    world.MakeCurrent();
    auto analytics = std::make_shared<game::HttpAnalyticsClient>(Options(server, "bench-a"));
    auto attribution =
        std::make_shared<game::HttpAttributionClient>(Options(server, "bench-b"), "bench-key");
    game::ServiceClients& clients = game::ServiceClients::Of(world);
    clients.SetAnalytics(analytics);
    clients.SetAttribution(attribution);
    analyticsClient = analytics.get();
    const game::AnalyticsParameter params[] = {{"uid", engine::DeviceId::Get()}};
    analytics->LogEvent(game::IAnalyticsClient::kEventLogin, params);
    clients.Attribution().GetInstance("bench-key")->Connect();
  }
  engine::World world;
  game::HttpAnalyticsClient* analyticsClient = nullptr;
};

void BM_FrameInFlight(benchmark::State& state) {
  QuietLog quiet;
  LoopbackServer server(0, LoopbackServer::Mode::Hang);
  {
    ServicesWorld w(server);
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) w.world.Step(1.0f / 60.0f);
    ReportAllocs(state, before);
    server.Release();
  }
}
BENCHMARK(BM_FrameInFlight);

void BM_FrameDelivering(benchmark::State& state) {
  QuietLog quiet;
  engine::Log::SetMinLevel(engine::LogLevel::Debug);  // the per-delivery lines are written
  LoopbackServer server;
  {
    ServicesWorld w(server);
    const game::AnalyticsParameter params[] = {{"uid", engine::DeviceId::Get()}};
    for (auto _ : state) {
      w.analyticsClient->LogEvent("level_up", params);
      w.world.Step(1.0f / 60.0f);
    }
  }
  engine::Log::SetMinLevel(engine::LogLevel::Info);
}
BENCHMARK(BM_FrameDelivering);

void BM_CurlMultiOnMainThread(benchmark::State& state) {
  LoopbackServer server(0, LoopbackServer::Mode::Hang);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  CURLM* multi = curl_multi_init();
  std::vector<CURL*> easies;
  const std::string url = server.Url() + "/v1/events";
  for (int i = 0; i < state.range(0); ++i) {
    CURL* e = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, "{\"name\":\"login\"}");
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, 60'000L);
    curl_multi_add_handle(multi, e);
    easies.push_back(e);
  }
  int running = 0;
  for (auto _ : state) curl_multi_perform(multi, &running);
  state.counters["running"] = running;
  for (CURL* e : easies) {
    curl_multi_remove_handle(multi, e);
    curl_easy_cleanup(e);
  }
  curl_multi_cleanup(multi);
  server.Release();
}
BENCHMARK(BM_CurlMultiOnMainThread)->Arg(1)->Arg(4);

}  // namespace

BENCHMARK_MAIN();
