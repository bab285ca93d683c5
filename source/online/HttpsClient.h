#pragma once
// Blocking HTTPS requests over mbed TLS. The server's certificate chain
// must lead to a trusted authority and name the host asked for; there is
// no way to turn either check off. Run it off the main thread.
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "online/HttpMessage.h"

namespace online {

inline constexpr const char* systemCaFile = "/etc/ssl/certs/ca-certificates.crt";

struct HttpsOptions {
  // Trusted authorities: PEM text when given, otherwise the file.
  std::string caPem;
  std::string caFile = systemCaFile;
  std::chrono::milliseconds timeout{15000};  // for connecting, and for each read and write
  std::size_t maxResponseBytes = 4 * 1024 * 1024;
};

class HttpsError : public std::runtime_error {
 public:
  enum class Kind { BadRequest, Connect, Certificate, Tls, Timeout, BadResponse };
  HttpsError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

// Sends one request on a new connection and reads the whole response.
// Throws HttpsError.
HttpsResponse httpsRequest(const HttpsRequest& request, const HttpsOptions& options = {});

}  // namespace online
