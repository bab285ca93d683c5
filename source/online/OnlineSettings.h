#pragma once
// Where and how the scoreboard service is reached. The game keeps the
// gateway address, the application id and its key in the save slot; all
// are empty by default, and with no gateway nothing is ever sent.
#include <functional>
#include <string>

#include "online/HttpMessage.h"
#include "online/HttpsClient.h"

namespace online {

// Sends one request and returns the answer; throws HttpsError.
using Transport = std::function<HttpsResponse(const HttpsRequest&)>;

struct OnlineSettings {
  static constexpr const char* gatewayKey = "onlineGateway";
  static constexpr const char* appIdKey = "onlineAppId";
  static constexpr const char* encKeyKey = "onlineEncKey";

  std::string gateway;  // an https address
  std::string appId;
  std::string encKey;
  // Empty: HTTPS verified against the system's authorities.
  Transport transport;

  static OnlineSettings fromSave();
  Transport transportOrDefault() const;
};

}  // namespace online
