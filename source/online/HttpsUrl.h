#pragma once
// An https address split into what a request needs. Anything that could
// change the request line or the Host header (blanks, control bytes, user
// names, other schemes) is refused rather than passed on.
#include <optional>
#include <string>
#include <string_view>

namespace online {

struct HttpsUrl {
  std::string host;
  int port = 443;
  std::string target = "/";  // path and query

  static std::optional<HttpsUrl> parse(std::string_view text);
  // "host" or "host:port" when the port is not the default.
  std::string hostHeader() const;
};

}  // namespace online
