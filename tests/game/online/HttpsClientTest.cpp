/*
 * Runs the HTTPS client against a real TLS server on this machine and checks what gets sent and
 * which kind of error a failure gives. The suite shares two certificate authorities and one
 * server, whose certificate is issued by the first authority for "localhost". Tests build a
 * request with post(), choose whom to trust with trusting(), and read errors through failure().
 * The server's request log grows across tests, so they compare its length with a count taken
 * beforehand.
 */
#include <gtest/gtest.h>

#include "TestTls.h"
#include "online/HttpsClient.h"

using online::HttpsError;
using online::HttpsOptions;
using online::HttpsRequest;

namespace {

// Generating keys takes a moment: one authority pair and server for all.
class HttpsClientTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    trusted = new TestAuthority("Vexa Test Authority");
    stranger = new TestAuthority("Someone Else");
    server = new TlsTestServer(trusted->issue("localhost"), R"({"success":true})");
  }
  // Goes in the reverse order of creation, so the server is gone before the authority that issued
  // its certificate.
  static void TearDownTestSuite() {
    delete server;
    delete stranger;
    delete trusted;
  }

  // The port comes from the running server, so this works only after SetUpTestSuite().
  static HttpsRequest post(const std::string& host) {
    HttpsRequest request;
    request.url = "https://" + host + ":" + std::to_string(server->port()) + "/gateway?x=1";
    request.headers = {{"Content-Type", "application/json"}};
    request.body = R"({"call":1})";
    return request;
  }

  static HttpsOptions trusting(const TestAuthority& authority) {
    HttpsOptions options;
    options.caPem = authority.certificatePem();
    options.timeout = std::chrono::seconds(5);
    return options;
  }

  static HttpsError failure(const HttpsRequest& request, const HttpsOptions& options) {
    try {
      online::httpsRequest(request, options);
    } catch (const HttpsError& e) {
      return e;
    }
    // Recorded without leaving the function, since a fatal assertion needs a void return type. The
    // error returned below merely satisfies the signature.
    ADD_FAILURE() << "the request went through";
    return HttpsError(HttpsError::Kind::BadResponse, "");
  }
  static HttpsError::Kind failureKind(const HttpsRequest& request, const HttpsOptions& options) {
    return failure(request, options).kind();
  }

  // Static because the suite's set-up and tear-down are static and run once, while a new fixture
  // object is made for each test.
  static inline TestAuthority* trusted = nullptr;
  static inline TestAuthority* stranger = nullptr;
  static inline TlsTestServer* server = nullptr;
};

TEST_F(HttpsClientTest, RequestGoesThroughWithTheRightAuthorityAndHost) {
  auto before = server->requests().size();
  auto response = online::httpsRequest(post("localhost"), trusting(*trusted));
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, R"({"success":true})");
  EXPECT_EQ(response.header("content-type"), "application/json");

  auto requests = server->requests();
  ASSERT_EQ(requests.size(), before + 1);
  const std::string& sent = requests.back();
  EXPECT_EQ(sent.rfind("POST /gateway?x=1 HTTP/1.1\r\nHost: localhost:" +
                           std::to_string(server->port()) + "\r\n",
                       0),
            0u)
      << sent;
  EXPECT_NE(sent.find("Content-Type: application/json\r\n"), std::string::npos);
  // The body {"call":1} is 10 bytes long. The client works out this header itself, as post() does
  // not set it.
  EXPECT_NE(sent.find("Content-Length: 10\r\n"), std::string::npos);
  EXPECT_EQ(sent.substr(sent.size() - 10), R"({"call":1})");
}

TEST_F(HttpsClientTest, CertificateFromAnUntrustedAuthorityIsRefused) {
  auto before = server->requests().size();
  HttpsOptions system;  // the system store does not know the test authority either
  system.timeout = std::chrono::seconds(5);
  for (const auto& options : {trusting(*stranger), system}) {
    auto error = failure(post("localhost"), options);
    EXPECT_EQ(error.kind(), HttpsError::Kind::Certificate);
    EXPECT_NE(std::string(error.what()).find("not correctly signed"), std::string::npos)
        << error.what();
  }
  EXPECT_EQ(server->requests().size(), before) << "nothing was sent to an unverified server";
}

TEST_F(HttpsClientTest, CertificateForAnotherHostIsRefused) {
  auto before = server->requests().size();
  // This address reaches the same server and the authority is trusted, so the name in the
  // certificate is the one thing that does not fit.
  auto error = failure(post("127.0.0.1"), trusting(*trusted));
  EXPECT_EQ(error.kind(), HttpsError::Kind::Certificate);
  EXPECT_NE(std::string(error.what()).find("does not match"), std::string::npos) << error.what();
  EXPECT_EQ(server->requests().size(), before);
}

TEST_F(HttpsClientTest, UnsafeRequestsAndUnreachableServersFailClearly) {
  auto options = trusting(*trusted);
  HttpsRequest plain = post("localhost");
  plain.url = "http://localhost/";
  HttpsRequest injected = post("localhost");
  // The line break would end this header and start a second one.
  injected.headers = {{"X-Note", "a\r\nX-Evil: 1"}};
  HttpsRequest smuggled = post("localhost");
  // A length given by the caller would contradict the one the client writes for the body.
  smuggled.headers = {{"Content-Length", "0"}};
  HttpsRequest badMethod = post("localhost");
  // The space would put a target of the caller's choice into the request line.
  badMethod.method = "GET /other";
  for (const auto& request : {plain, injected, smuggled, badMethod})
    EXPECT_EQ(failureKind(request, options), HttpsError::Kind::BadRequest) << request.url;

  HttpsRequest nobody = post("localhost");
  // Nothing is expected to listen on port 1, so the attempt ends before any TLS exchange and
  // counts as a connection error.
  nobody.url = "https://127.0.0.1:1/";
  EXPECT_EQ(failureKind(nobody, options), HttpsError::Kind::Connect);
}

}  // namespace
