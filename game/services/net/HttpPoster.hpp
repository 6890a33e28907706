#pragma once
// Sends JSON requests to one endpoint from a thread of its own, so the frame
// never waits for the network, the disk or a TLS handshake.
//
// The main thread only queues (Post: a lock held for a push) and, once a frame,
// logs what the worker reported (Poll: one atomic load when there is nothing).
// The worker owns a libcurl multi handle: it sends the oldest queued request,
// one at a time so the order holds, sleeps in curl_multi_poll between steps,
// and is woken at once by a Post, RetryNow or shutdown (curl_multi_wakeup).
//
// Every request has a timeout. A request that fails (no answer, timeout, 5xx,
// 408, 429) stays queued and is tried again after a back-off that doubles from
// retryMs to maxRetryMs, or at once on a new Post or RetryNow; one the
// endpoint refuses outright (any other 4xx) is dropped, since sending it again
// cannot help. Delivery is at least once: a request whose answer was lost
// is sent again.
//
// The queue (OutboxQueue) is written through to its file whenever it changes,
// by the worker, outside the lock. On destruction the poster waits up to
// flushOnExitMs for an answering endpoint to take what is queued, then stops;
// what is left goes out on a later run.
//
// TLS certificate and host checks stay on; redirects are not followed; only
// http and https are spoken. Headers may carry credentials: they go to libcurl
// and nowhere else.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.hpp"
#include "game/services/OutboxQueue.hpp"

namespace game {

struct HttpPosterOptions {
  std::string name = "http";         // for log lines
  std::string baseUrl;               // the paths posted are appended to it
  std::vector<std::string> headers;  // "Name: value" lines
  int timeoutMs = 5000;
  int retryMs = 15000;
  int maxRetryMs = 300000;
  int flushOnExitMs = 1000;
  std::filesystem::path queueFile;  // empty: in memory only
  std::size_t queueLimit = 200;
};

class HttpPoster {
 public:
  struct Stats {
    std::uint64_t attempts = 0;
    std::uint64_t delivered = 0;
    std::uint64_t failed = 0;    // attempts that left the request queued
    std::uint64_t rejected = 0;  // requests the endpoint refused, dropped
    std::uint64_t dropped = 0;   // requests pushed out of a full queue
    std::size_t queued = 0;
    bool failing = false;  // the last attempt failed
    bool busy = false;     // a request in flight, or an attempt about to start
  };

  explicit HttpPoster(HttpPosterOptions options);
  ~HttpPoster();
  HttpPoster(const HttpPoster&) = delete;
  HttpPoster& operator=(const HttpPoster&) = delete;

  // Main thread. Queues a POST of `body` to baseUrl + path.
  void Post(std::string path, std::string body);
  // Main thread, once a frame: writes the worker's reports to the log.
  void Poll();
  // Tries the oldest request now instead of waiting out the back-off.
  void RetryNow();

  Stats GetStats() const;
  // Blocks until `done` holds for the stats or `limit` passes; true if it held.
  // For tests, tools and shutdown, never for a frame.
  bool WaitUntil(const std::function<bool(const Stats&)>& done, std::chrono::milliseconds limit);

 private:
  struct Report {
    engine::LogLevel level;
    std::string text;
  };
  class Worker;

  // With mutex_ held.
  void AddReport(engine::LogLevel level, std::string text);
  Stats Current() const;

  HttpPosterOptions options_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  OutboxQueue queue_;
  Stats stats_;
  bool stop_ = false;
  bool retryNow_ = false;
  bool dirty_ = false;
  bool inFlight_ = false;
  std::vector<Report> reports_;
  std::atomic<bool> hasReports_{false};
  // Set while the worker waits in curl_multi_poll: only a Post that finds it
  // asleep pays for the wake-up (a syscall); a burst wakes it once.
  std::atomic<bool> sleeping_{false};
  std::uint64_t warnedDrops_ = 0;
  void* multi_ = nullptr;  // CURLM*
  std::thread thread_;
};

}  // namespace game
