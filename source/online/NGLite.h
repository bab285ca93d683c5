#pragma once
// The scoreboard service's core without login: the application id, the
// session, the calls and their encryption, and the worker that carries
// them to the gateway. Create it in a shared_ptr; calls hold it weakly.
#include <memory>
#include <optional>
#include <string>

#include "online/Call.h"
#include "online/CallEncryption.h"
#include "online/OnlineSettings.h"
#include "online/RequestWorker.h"

namespace online {

class NGLite : public std::enable_shared_from_this<NGLite> {
 public:
  NGLite(std::string appId, std::optional<std::string> sessionId, bool debug,
         const OnlineSettings& settings);
  virtual ~NGLite() = default;
  NGLite(const NGLite&) = delete;
  NGLite& operator=(const NGLite&) = delete;

  // Traces each call sent and answered (names only: never bodies, which
  // carry the session).
  bool verbose = false;
  std::optional<std::string> sessionId;
  Calls calls{*this};

  const std::string& appId() const { return appId_; }
  // Secure calls (unlocks, score posts) are sent only once this has a
  // usable key: base64 of 16 bytes.
  void initEncryption(const std::string& key);
  bool hasEncryption() const { return encryption_.has_value(); }
  const std::optional<CallEncryption>& encryption() const { return encryption_; }

  // What the gateway receives for `call`; nullopt for a secure call
  // without encryption.
  std::optional<std::string> requestBody(const Call& call) const;
  void send(std::shared_ptr<Call> call);

 private:
  std::string appId_;
  bool debug_;
  std::string gateway_;
  Transport transport_;
  std::optional<CallEncryption> encryption_;
  bool reportedNoGateway_ = false;
  RequestWorker worker_;  // last: joined before the rest goes
};

}  // namespace online
