/*
 * Runs the poster as two sides that meet at one mutex: callers push requests and set flags, and a
 * worker thread turns those flags into file writes and curl transfers. In a pass the worker copies
 * what it needs under the lock, then saves, starts and drives a transfer with the lock released.
 * Finish settles what becomes of the request and updates the stats; reports travel back through a
 * list that Poll logs. The constructor starts the thread last, and the destructor joins it before
 * freeing the multi handle.
 */
#include "game/services/net/HttpPoster.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <optional>

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

// The function-local static makes this run once per process, even with several posters, and the
// constructor calls it before its worker thread exists.
void GlobalInit() {
  static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
  (void)done;
}

// Without a write callback curl would print the answer to stdout. Returning less than the full
// size would make curl abort the transfer as a write error.
std::size_t Discard(char* /*data*/, std::size_t size, std::size_t count, void* /*user*/) {
  return size * count;
}

enum class Outcome { Delivered, Failed, Rejected };

// Failed keeps the request queued; the other two remove it. So 204 is Delivered, 404 is Rejected,
// and 429 or 503 is Failed. A 302 also counts as Failed, because redirects are not followed.
Outcome Judge(CURLcode code, long status) {
  if (code != CURLE_OK) return Outcome::Failed;
  if (status >= 200 && status < 300) return Outcome::Delivered;
  if (status >= 400 && status < 500 && status != 408 && status != 429) return Outcome::Rejected;
  return Outcome::Failed;
}

}  // namespace

// The worker's side: the one easy handle in flight and the back-off clock.
// Touches the poster's shared state only under its mutex.
class HttpPoster::Worker {
 public:
  explicit Worker(HttpPoster& p) : p_(p), backoffMs_(p.options_.retryMs) {
    headers_ = curl_slist_append(headers_, "Content-Type: application/json");
    for (const std::string& h : p_.options_.headers)
      headers_ = curl_slist_append(headers_, h.c_str());
  }
  ~Worker() {
    if (easy_ != nullptr) {
      curl_multi_remove_handle(Multi(), easy_);
      curl_easy_cleanup(easy_);
    }
    curl_slist_free_all(headers_);
  }

  // The save comes before Start, and both work from the same locked look at the queue, so a newly
  // posted request is written to the file before it is first sent.
  void Run() {
    while (true) {
      std::vector<OutboxQueue::Item> snapshot;
      std::uint64_t dropped = 0;
      bool save = false;
      std::optional<OutboxQueue::Item> next;
      {
        std::lock_guard lock(p_.mutex_);
        if (p_.stop_) break;
        if (p_.dirty_) {
          snapshot = p_.queue_.Snapshot();
          dropped = p_.queue_.Dropped();
          // Cleared together with taking the snapshot: a Post that arrives during the file write
          // sets it again, and the next pass saves once more.
          p_.dirty_ = false;
          save = true;
        }
        // A retry asked for during a transfer stays pending until that transfer ends. It skips the
        // current wait but leaves backoffMs_ as it is, so another failure still lengthens the
        // delay.
        if (p_.retryNow_ && easy_ == nullptr) {
          retryAt_ = Clock::now();
          p_.retryNow_ = false;
        }
        if (easy_ == nullptr && p_.queue_.Front() != nullptr && Clock::now() >= retryAt_) {
          // A copy, because once the lock is released a Post may push this item out of a full
          // queue.
          next = *p_.queue_.Front();
          p_.inFlight_ = true;
        }
        p_.changed_.notify_all();
      }
      if (save && !p_.queue_.File().empty() &&
          !OutboxQueue::Save(p_.queue_.File(), snapshot, dropped) && !warnedSave_) {
        warnedSave_ = true;
        std::lock_guard lock(p_.mutex_);
        p_.AddReport(engine::LogLevel::Warning, "cannot write " +
                                                    p_.queue_.File().generic_string() +
                                                    "; unsent requests last for this run only");
      }
      if (next) Start(*next);

      int running = 0;
      curl_multi_perform(Multi(), &running);
      int left = 0;
      while (CURLMsg* msg = curl_multi_info_read(Multi(), &left)) {
        // Finish gets the result by value, since removing the easy handle from the multi handle
        // invalidates msg.
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy_) Finish(msg->data.result);
      }
      Sleep();
    }
  }

 private:
  CURLM* Multi() const { return static_cast<CURLM*>(p_.multi_); }

  void Start(const OutboxQueue::Item& item) {
    inFlight_ = item.id;
    easy_ = curl_easy_init();
    if (easy_ == nullptr) {
      // Out of memory or the like: try again after the back-off.
      retryAt_ = Clock::now() + std::chrono::milliseconds(backoffMs_);
      std::lock_guard lock(p_.mutex_);
      p_.inFlight_ = false;
      p_.changed_.notify_all();
      return;
    }
    const std::string url = p_.options_.baseUrl + item.path;
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which is not safe in a program with several
    // threads.
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(p_.options_.timeoutMs));
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(p_.options_.timeoutMs));
    // Curl keeps only the pointer to this list, so the destructor frees it after the easy handle.
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(easy_, CURLOPT_USERAGENT, "deepvein/1");
    // The size has to be set before COPYPOSTFIELDS, which uses it to know how much to copy. The
    // copy is needed because the item goes away at the end of this pass of Run while the transfer
    // continues.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE, static_cast<long>(item.body.size()));
    curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, item.body.c_str());
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Discard);
    curl_multi_add_handle(Multi(), easy_);
  }

  void Finish(CURLcode code) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_multi_remove_handle(Multi(), easy_);
    curl_easy_cleanup(easy_);
    easy_ = nullptr;
    const Outcome outcome = Judge(code, status);
    const std::string reason =
        code != CURLE_OK ? curl_easy_strerror(code) : "HTTP " + std::to_string(status);

    std::lock_guard lock(p_.mutex_);
    p_.inFlight_ = false;
    Stats& s = p_.stats_;
    ++s.attempts;
    const bool wasFailing = s.failing;
    if (outcome == Outcome::Failed) {
      ++s.failed;
      s.failing = true;
      retryAt_ = Clock::now() + std::chrono::milliseconds(backoffMs_);
      // The delay just used is doubled for next time: with the defaults the waits are 15, 30, 60,
      // 120, 240 and then 300 seconds. The inner max keeps a maxRetryMs below retryMs from
      // shortening the wait.
      backoffMs_ = std::min(backoffMs_ * 2, std::max(p_.options_.maxRetryMs, p_.options_.retryMs));
      // Only the first failure in a row is a warning; the repeats go out at debug level until the
      // endpoint answers again.
      p_.AddReport(wasFailing ? engine::LogLevel::Debug : engine::LogLevel::Warning,
                   "endpoint not answering (" + reason + "); " + std::to_string(p_.queue_.Size()) +
                       " kept for later");
    } else {
      // Removed by id rather than from the front, because the front may have changed during the
      // transfer. A refusal also resets the back-off, since the endpoint did answer.
      p_.queue_.Remove(inFlight_);
      p_.dirty_ = true;
      s.failing = false;
      retryAt_ = Clock::now();
      backoffMs_ = p_.options_.retryMs;
      if (outcome == Outcome::Delivered) {
        ++s.delivered;
        p_.AddReport(wasFailing ? engine::LogLevel::Info : engine::LogLevel::Debug,
                     std::string(wasFailing ? "endpoint answers again; " : "") + "delivered, " +
                         std::to_string(p_.queue_.Size()) + " left");
      } else {
        ++s.rejected;
        p_.AddReport(engine::LogLevel::Warning, "request refused (" + reason + "); dropped");
      }
    }
    s.queued = p_.queue_.Size();
    p_.changed_.notify_all();
  }

  // The flag goes up before the check, while Post changes the queue before it reads the flag, so
  // either the check sees the new work or Post sees the flag and wakes the poll. A wake-up sent
  // just before the poll begins still ends it. A pending retry does not count during a transfer,
  // as Run cannot act on it yet.
  void Sleep() {
    p_.sleeping_.store(true);
    {
      // Work that came before the flag was up would find no one to wake.
      std::lock_guard lock(p_.mutex_);
      if (p_.stop_ || p_.dirty_ || (p_.retryNow_ && easy_ == nullptr)) {
        p_.sleeping_.store(false);
        return;
      }
    }
    curl_multi_poll(Multi(), nullptr, 0, WaitMs(), nullptr);
    p_.sleeping_.store(false);
  }

  int WaitMs() const {
    if (easy_ != nullptr) return 1000;  // curl's own timers cut this short
    const Clock::duration until = retryAt_ - Clock::now();
    const long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(until).count();
    return static_cast<int>(std::clamp(ms, 0LL, 60'000LL));
  }

  HttpPoster& p_;
  curl_slist* headers_ = nullptr;
  CURL* easy_ = nullptr;
  // Queue id of the request on easy_, used by the worker alone; the poster's member of the same
  // name is a flag for the stats.
  std::uint64_t inFlight_ = 0;
  Clock::time_point retryAt_ = Clock::now();
  int backoffMs_;
  bool warnedSave_ = false;
};

HttpPoster::HttpPoster(HttpPosterOptions options)
    : options_(std::move(options)), queue_(options_.queueFile, options_.queueLimit) {
  GlobalInit();
  queue_.Load();
  stats_.queued = queue_.Size();
  stats_.dropped = queue_.Dropped();
  warnedDrops_ = queue_.Dropped();
  multi_ = curl_multi_init();
  if (multi_ == nullptr) {
    // Requests still queue (and persist through the destructor) for a later run.
    engine::Log::Warning(options_.name, ": no HTTP client available; nothing is sent this run");
    return;
  }
  // Started last because the worker reads options_, queue_ and multi_ as soon as it runs.
  thread_ = std::thread([this] { Worker(*this).Run(); });
}

HttpPoster::~HttpPoster() {
  if (thread_.joinable()) {
    // Gives up early when the last attempt failed, so an unreachable endpoint does not hold up
    // shutdown for the full limit.
    WaitUntil([](const Stats& s) { return s.queued == 0 || s.failing; },
              std::chrono::milliseconds(options_.flushOnExitMs));
  }
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  if (thread_.joinable()) {
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The worker's destructor has released its easy handle by the time join returns, so the multi
    // handle can go. A request cut off in flight was never removed from the queue and is kept.
    thread_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
  }
  // Whatever the worker had no time to write.
  if (dirty_ && !queue_.Save()) {
    engine::Log::Warning(options_.name, ": cannot write ", queue_.File().generic_string());
  }
  Poll();
}

void HttpPoster::Post(std::string path, std::string body) {
  std::uint64_t dropped = 0;
  {
    std::lock_guard lock(mutex_);
    queue_.Push(std::move(path), std::move(body));
    dirty_ = true;
    // Something new to send is a reason to try the endpoint again now.
    retryNow_ = true;
    stats_.queued = queue_.Size();
    stats_.dropped = dropped = queue_.Dropped();
  }
  if (sleeping_.exchange(false) && multi_ != nullptr)
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
  // Once per outage and then every hundredth: a full queue must not flood the log.
  if (dropped > warnedDrops_ && (warnedDrops_ == 0 || dropped - warnedDrops_ >= 100)) {
    // From a count of zero, drop 1 warns and the next warning comes at drop 101; with 30 already
    // counted at construction, the first comes at 130.
    warnedDrops_ = dropped;
    engine::Log::Warning(options_.name, ": outbox full (", options_.queueLimit,
                         "); dropped the oldest, ", dropped, " so far");
  }
}

void HttpPoster::RetryNow() {
  {
    std::lock_guard lock(mutex_);
    retryNow_ = true;
  }
  if (multi_ != nullptr) curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpPoster::Poll() {
  if (!hasReports_.load(std::memory_order_acquire)) return;
  std::vector<Report> reports;
  {
    std::lock_guard lock(mutex_);
    reports.swap(reports_);
    // Lowered under the same lock that AddReport's callers hold, so a report added after the swap
    // raises it again and is not lost.
    hasReports_.store(false, std::memory_order_release);
  }
  for (const Report& r : reports) engine::Log::Write(r.level, options_.name, ": ", r.text);
}

HttpPoster::Stats HttpPoster::GetStats() const {
  std::lock_guard lock(mutex_);
  return Current();
}

HttpPoster::Stats HttpPoster::Current() const {
  Stats s = stats_;
  s.busy = inFlight_ || retryNow_;
  return s;
}

// The predicate runs with mutex_ held, so calling GetStats or Post from it would deadlock. Without
// a worker nothing signals a change, and an unmet condition waits out the limit.
bool HttpPoster::WaitUntil(const std::function<bool(const Stats&)>& done,
                           std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return done(Current()); });
}

void HttpPoster::AddReport(engine::LogLevel level, std::string text) {
  reports_.push_back({level, std::move(text)});
  hasReports_.store(true, std::memory_order_release);
}

}  // namespace game
