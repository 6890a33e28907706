#pragma once
// An HTTP server inside the test process, on 127.0.0.1 at a port the system
// picks (or a given one, to come back "after an outage" where it was). It
// answers every POST as its mode says and keeps what it answered with 200.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LoopbackServer {
 public:
  enum class Mode { Ok, Error500, Hang };
  struct Request {
    std::string target;  // path and query, as sent
    std::string body;
    std::string authorization;
  };

  explicit LoopbackServer(int port = 0, Mode mode = Mode::Ok) : mode_(mode) {
    server_.Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      std::unique_lock lock(mutex_);
      ++hits_;
      changed_.notify_all();
      if (mode_ == Mode::Hang) {
        // Answers only once released, long after the client gave up.
        changed_.wait(lock, [this] { return released_; });
        res.status = 503;
        return;
      }
      if (mode_ == Mode::Error500) {
        res.status = 500;
        return;
      }
      received_.push_back({req.target, req.body, req.get_header_value("Authorization")});
      changed_.notify_all();
      res.set_content("{}", "application/json");
    });
    // A connection the client keeps open holds a server thread this long at
    // shutdown; tests destroy their clients first, this bounds the rest.
    server_.set_keep_alive_timeout(1);
    port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1")
                      : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
    // Bound and listening already: connections wait in the backlog until
    // the accept loop starts.
    if (port_ > 0) {
      thread_ = std::thread([this] {
        server_.listen_after_bind();
        listenDone_ = true;
      });
    }
  }
  ~LoopbackServer() {
    Release();
    // stop() does nothing to a loop that has not started yet.
    while (thread_.joinable() && !server_.is_running() && !listenDone_) std::this_thread::yield();
    server_.stop();
    if (thread_.joinable()) thread_.join();
  }

  // A port that was just free: what a client sees of a server that is down.
  static int DownPort() { return LoopbackServer().Port(); }

  int Port() const { return port_; }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  void SetMode(Mode mode) {
    std::lock_guard lock(mutex_);
    mode_ = mode;
  }
  void Release() {
    std::lock_guard lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  std::vector<Request> Received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  int Hits() const {
    std::lock_guard lock(mutex_);
    return hits_;
  }
  // Waits for `count` answered requests; false if they did not come in time.
  bool WaitForReceived(std::size_t count,
                       std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return received_.size() >= count; });
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> listenDone_{false};
  int port_ = -1;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  Mode mode_;
  bool released_ = false;
  int hits_ = 0;
  std::vector<Request> received_;
};

}  // namespace testing_support
