/*
 * Packs calls into JSON and sends them to the gateway without blocking the caller. send() builds
 * the body first, then posts a job to worker_ that runs the transport, and hands the outcome back
 * through FlxG::runOnMain, where the call gets its answer. Secure calls need initEncryption() with
 * a usable key beforehand.
 */
#include "online/NGLite.h"

#include "base/Log.h"
#include "core/FlxG.h"

namespace online {

NGLite::NGLite(std::string appId, std::optional<std::string> sessionId, bool debug,
               const OnlineSettings& settings)
    : sessionId(std::move(sessionId)),
      appId_(std::move(appId)),
      debug_(debug),
      gateway_(settings.gateway),
      transport_(settings.transportOrDefault()) {}

void NGLite::initEncryption(const std::string& key) {
  encryption_ = CallEncryption::fromKey(key);
  if (!encryption_) trace("the encryption key is not usable: secure calls will not be sent");
}

std::optional<std::string> NGLite::requestBody(const Call& call) const {
  using Json = Call::Json;
  Json inner = {{"component", call.component()}, {"parameters", call.parameters()}};
  Json body = {{"app_id", appId_}};
  if (debug_) body["debug"] = true;
  if (sessionId && !sessionId->empty()) body["session_id"] = *sessionId;
  // A secure call's component and parameters travel encrypted, while app_id and session_id stay
  // outside. Nullopt tells send() that no key is set.
  if (call.secure()) {
    if (!encryption_) return std::nullopt;
    body["call"] = {{"secure", encryption_->encrypt(inner.dump())}};
  } else {
    body["call"] = std::move(inner);
  }
  // Invalid UTF-8 in a plain call is replaced here instead of making dump() throw.
  return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void NGLite::send(std::shared_ptr<Call> call) {
  if (gateway_.empty()) {
    if (!reportedNoGateway_) trace("no gateway address set: online calls are not sent");
    // The trace appears once, not for every call.
    reportedNoGateway_ = true;
    return;
  }
  std::optional<std::string> body;
  try {
    body = requestBody(*call);
  } catch (const std::exception& e) {  // the cipher found no randomness
    trace(call->component(), " not sent: ", e.what());
    return;
  }
  if (!body) {
    trace(call->component(), " needs encryption: not sent");
    return;
  }
  if (verbose) trace("sending ", call->component());
  HttpsRequest request{"POST", gateway_, {{"Content-Type", "application/json"}}, std::move(*body)};
  // The job owns copies of all it uses and doesn't touch this object from the other thread.
  worker_.post([transport = transport_, request = std::move(request), call = std::move(call)] {
    bool received = false;
    std::string text;
    try {
      HttpsResponse response = transport(request);
      // Integer division accepts 200 to 299: 204 gives 2, 301 gives 3.
      received = response.status / 100 == 2;
      text = received ? std::move(response.body) : "status " + std::to_string(response.status);
    } catch (const std::exception& e) {
      // A failed transport still reaches deliver(), with received false and the reason as text.
      text = e.what();
    }
    FlxG::runOnMain([call, received, text] { call->deliver(received, text); });
  });
}

}  // namespace online
