// The clients keep TLS certificate checks on: an https endpoint whose
// certificate nobody vouches for (self-signed, made here) gets nothing, and the
// event waits in the queue as for any endpoint that does not answer.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "game/services/net/HttpAnalyticsClient.hpp"
#include "tests/support/TestWorld.hpp"

namespace {

// A certificate for 127.0.0.1, signed by its own key.
struct SelfSigned {
  SelfSigned() {
    key = EVP_EC_gen("P-256");
    cert = X509_new();
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
  }
  ~SelfSigned() {
    X509_free(cert);
    EVP_PKEY_free(key);
  }
  EVP_PKEY* key = nullptr;
  X509* cert = nullptr;
};

TEST(HttpTls, AnUntrustedCertificateGetsNothingAndTheEventWaits) {
  SelfSigned identity;
  ASSERT_NE(identity.key, nullptr);
  httplib::SSLServer server(identity.cert, identity.key);
  ASSERT_TRUE(server.is_valid());
  std::atomic<int> received{0};
  server.Post("/v1/events", [&](const httplib::Request&, httplib::Response& res) {
    ++received;
    res.set_content("{}", "application/json");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  std::thread loop([&] { server.listen_after_bind(); });

  testing_support::TestWorld t;  // captures the poster's report
  {
    game::HttpPosterOptions o;
    o.baseUrl = "https://127.0.0.1:" + std::to_string(port);
    o.retryMs = o.maxRetryMs = 3'600'000;
    o.flushOnExitMs = 0;
    game::HttpAnalyticsClient client(o);
    const game::AnalyticsParameter p[] = {{"uid", "u"}};
    client.LogEvent("login", p);
    ASSERT_TRUE(client.Poster().WaitUntil(
        [](const game::HttpPoster::Stats& s) { return s.failing && !s.busy; },
        std::chrono::seconds(20)));
    EXPECT_EQ(client.Poster().GetStats().queued, 1u);
    client.Poll();
  }
  // Refused for the certificate, not for anything else about the exchange.
  EXPECT_EQ(t.CountLogs(engine::LogLevel::Warning, "SSL peer certificate"), 1);
  EXPECT_EQ(received.load(), 0);
  while (!server.is_running()) std::this_thread::yield();
  server.stop();
  loop.join();
}

}  // namespace
