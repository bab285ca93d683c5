/*
 * Splits an https address into host, port and request target, and refuses it as a whole if any
 * part contains unexpected characters. parse() works from left to right: scheme, authority up to
 * the first '/', '?' or '#', then the target without its fragment.
 */
#include "online/HttpsUrl.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace online {
namespace {

bool isHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
}

// Bytes a request target may carry as they are (others must be escaped).
bool isTargetChar(char c) {
  auto u = static_cast<unsigned char>(c);
  return u > 0x20 && u < 0x7f;
}

}  // namespace

std::optional<HttpsUrl> HttpsUrl::parse(std::string_view text) {
  constexpr std::string_view scheme = "https://";
  if (text.size() < scheme.size()) return std::nullopt;
  for (std::size_t i = 0; i < scheme.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != scheme[i]) return std::nullopt;
  text.remove_prefix(scheme.size());

  std::size_t end = text.find_first_of("/?#");
  std::string_view authority = text.substr(0, end);
  std::string_view rest = end == std::string_view::npos ? std::string_view() : text.substr(end);

  HttpsUrl url;
  // The last colon starts the port. A user name doesn't get through, since '@' is allowed neither
  // in a port nor in a host.
  std::size_t colon = authority.rfind(':');
  std::string_view host = authority.substr(0, colon);
  if (colon != std::string_view::npos) {
    std::string_view port = authority.substr(colon + 1);
    auto [ptr, ec] = std::from_chars(port.data(), port.data() + port.size(), url.port);
    // from_chars accepts a minus sign for an int, so the range test is what refuses "-1"; "80x"
    // fails because ptr stops early.
    if (port.empty() || ec != std::errc() || ptr != port.data() + port.size() || url.port < 1 ||
        url.port > 65535)
      return std::nullopt;
  }
  if (host.empty() || !std::all_of(host.begin(), host.end(), isHostChar)) return std::nullopt;
  url.host = std::string(host);

  std::string_view target = rest.substr(0, rest.find('#'));
  if (!std::all_of(target.begin(), target.end(), isTargetChar)) return std::nullopt;
  // A query may follow the host directly: "?a=1" becomes "/?a=1". An empty target keeps the
  // default "/".
  if (!target.empty())
    url.target = target.front() == '/' ? std::string(target) : "/" + std::string(target);
  return url;
}

std::string HttpsUrl::hostHeader() const {
  return port == 443 ? host : host + ":" + std::to_string(port);
}

}  // namespace online
