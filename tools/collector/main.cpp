// collector: listens on 127.0.0.1 for what the game's HTTP clients send and
// writes one JSON line per request to a file, so a developer can watch it:
//
//   POST /v1/events   {"kind":"event","name":"login","params":{"uid":"..."},"time":"..."}
//   POST /v1/connect  {"kind":"connect","uid":"...","time":"...","authorized":true}
//
// "authorized" says whether the connect carried a bearer key; the key itself is
// never written. Bodies that are not the JSON the clients send get 400 and no
// line. Loopback only, by design: it is a developer's tool, not a server.
//
//   collector --port 8765 --out requests.jsonl
//
// --port 0 takes a free port; the first line on stdout names the one in use.
#include <httplib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace {

void Usage() {
  std::fprintf(stderr,
               "usage: collector --port N --out FILE\n"
               "  --port N    listen on 127.0.0.1:N (0: any free port, printed on stdout)\n"
               "  --out FILE  append one JSON line per request received\n");
}

bool ParsePort(const char* s, int& out) {
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (end == s || *end != '\0' || v < 0 || v > 65535) return false;
  out = static_cast<int>(v);
  return true;
}

class Journal {
 public:
  explicit Journal(const std::string& path) : out_(path, std::ios::app) {}
  bool Ok() const { return static_cast<bool>(out_); }
  // Requests arrive on the server's worker threads.
  void Write(const nlohmann::ordered_json& line) {
    std::lock_guard lock(mutex_);
    out_ << line.dump() << '\n';
    out_.flush();
  }

 private:
  std::mutex mutex_;
  std::ofstream out_;
};

nlohmann::json ParseObject(const std::string& body) {
  nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  return j.is_object() ? j : nlohmann::json();
}

void Refuse(httplib::Response& res, std::string_view why) {
  res.status = 400;
  res.set_content(nlohmann::json({{"error", why}}).dump(), "application/json");
}

}  // namespace

int main(int argc, char** argv) {
  int port = -1;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if ((a == "--port" || a == "--out") && i + 1 >= argc) {
      std::fprintf(stderr, "collector: %s needs a value\n", argv[i]);
      Usage();
      return 2;
    }
    if (a == "--port") {
      if (!ParsePort(argv[++i], port)) {
        std::fprintf(stderr, "collector: --port wants 0 to 65535, not %s\n", argv[i]);
        Usage();
        return 2;
      }
    } else if (a == "--out") {
      out = argv[++i];
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else {
      std::fprintf(stderr, "collector: unknown option %s\n", argv[i]);
      Usage();
      return 2;
    }
  }
  if (port < 0 || out.empty()) {
    Usage();
    return 2;
  }
  Journal journal(out);
  if (!journal.Ok()) {
    std::fprintf(stderr, "collector: cannot write %s\n", out.c_str());
    return 1;
  }

  httplib::Server server;
  server.Post("/v1/events", [&](const httplib::Request& req, httplib::Response& res) {
    const nlohmann::json body = ParseObject(req.body);
    if (body.is_null() || !body.contains("name") || !body["name"].is_string() ||
        !body.contains("params") || !body["params"].is_object()) {
      return Refuse(res, "an event wants \"name\" and \"params\"");
    }
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [name, value] : body["params"].items()) {
      if (!value.is_string()) return Refuse(res, "parameters are strings");
      params[name] = value;
    }
    journal.Write(nlohmann::ordered_json{{"kind", "event"},
                                         {"name", body["name"]},
                                         {"params", params},
                                         {"time", body.value("time", "")}});
    res.set_content("{}", "application/json");
  });
  server.Post("/v1/connect", [&](const httplib::Request& req, httplib::Response& res) {
    const nlohmann::json body = ParseObject(req.body);
    if (body.is_null()) return Refuse(res, "a connect wants a JSON object");
    const std::string auth = req.get_header_value("Authorization");
    journal.Write(
        nlohmann::ordered_json{{"kind", "connect"},
                               {"uid", body.value("uid", "")},
                               {"time", body.value("time", "")},
                               {"authorized", auth.rfind("Bearer ", 0) == 0 && auth.size() > 7}});
    res.set_content("{}", "application/json");
  });

  const char* host = "127.0.0.1";
  const int bound = port == 0 ? server.bind_to_any_port(host) : port;
  if (port != 0 && !server.bind_to_port(host, port)) {
    std::fprintf(stderr, "collector: cannot listen on %s:%d\n", host, port);
    return 1;
  }
  if (bound <= 0) {
    std::fprintf(stderr, "collector: cannot listen on %s\n", host);
    return 1;
  }
  std::printf("collector: listening on %s:%d, writing %s\n", host, bound, out.c_str());
  std::fflush(stdout);
  return server.listen_after_bind() ? 0 : 1;
}
