#pragma once
// Certificates made on the spot and a one-connection-at-a-time HTTPS
// server on 127.0.0.1, for testing the client's transport.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct TestCertificate {
  std::string certificatePem;
  std::string keyPem;
};

// A self-signed certificate authority that issues server certificates.
class TestAuthority {
 public:
  explicit TestAuthority(const std::string& name);
  const std::string& certificatePem() const { return own_.certificatePem; }
  // A server certificate whose common name is `host`.
  TestCertificate issue(const std::string& host) const;

 private:
  std::string subject_;
  TestCertificate own_;
};

class TlsTestServer {
 public:
  // Answers every request with 200 and `body`.
  TlsTestServer(const TestCertificate& certificate, std::string body);
  ~TlsTestServer();
  TlsTestServer(const TlsTestServer&) = delete;
  TlsTestServer& operator=(const TlsTestServer&) = delete;

  int port() const { return port_; }
  // The raw requests (head and body) of connections whose handshake succeeded.
  std::vector<std::string> requests() const;

 private:
  void serve();
  void handle(int fd);

  TestCertificate certificate_;
  std::string body_;
  int listenFd_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};
