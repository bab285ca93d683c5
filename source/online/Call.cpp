/*
 * Turns service requests into Call objects and sorts out their answers. The component groups pass
 * a request's name and parameters to make(), which ties the call to the core; the caller then adds
 * handlers and calls send(). The answer comes back through deliver(), which logs and drops
 * everything but a JSON object whose success is true, then runs the handlers in the order added.
 */
#include "online/Call.h"

#include "base/Log.h"
#include "online/NGLite.h"
#include "util/JsonRead.h"

namespace online {

// Parameters that are not an object, such as the null that make() passes by default, become an
// empty object.
Call::Call(std::weak_ptr<NGLite> core, std::string component, Json parameters, bool secure)
    : core_(std::move(core)),
      component_(std::move(component)),
      parameters_(parameters.is_object() ? std::move(parameters) : Json::object()),
      secure_(secure) {}

Call& Call::addDataHandler(DataHandler handler) {
  if (handler) handlers_.push_back(std::move(handler));
  return *this;
}

void Call::send() {
  // shared_from_this() needs the call to be held by a shared_ptr, as make() returns it. If the
  // core is gone, nothing is sent and no handler runs.
  if (auto core = core_.lock()) core->send(shared_from_this());
}

void Call::deliver(bool received, const std::string& text) {
  if (!received) {
    trace(component_, " failed: ", text);
    return;
  }
  std::string error;
  std::optional<Json> read = vexa::json::readText<Json>(text, error);
  if (!read || !read->is_object()) {
    trace(component_, " failed: the answer is not a JSON object", read ? "" : " (" + error + ")");
    return;
  }
  const Json& answer = *read;
  auto success = answer.find("success");
  // Only the JSON boolean true passes; a missing entry, 1 or "true" counts as a refusal.
  if (success == answer.end() || *success != true) {
    std::string why = "the service refused it";
    auto error = answer.find("error");
    if (error != answer.end() && error->is_object()) {
      auto message = error->find("message");
      if (message != error->end() && message->is_string()) why = message->get<std::string>();
    }
    trace(component_, " failed: ", why);
    return;
  }
  if (auto core = core_.lock(); core && core->verbose) trace("answer to ", component_);
  for (const auto& handler : handlers_) handler(answer);
}

std::shared_ptr<Call> ComponentCalls::make(const std::string& component, Call::Json parameters,
                                           bool secure) const {
  // The weak pointer is taken anew for each call. The core must be owned by a shared_ptr by then,
  // or the pointer is empty and send() does nothing.
  return std::make_shared<Call>(core_.weak_from_this(), component, std::move(parameters), secure);
}

std::shared_ptr<Call> AppCalls::getCurrentVersion(const std::string& version) const {
  return make("App.getCurrentVersion", {{"version", version}});
}
std::shared_ptr<Call> AppCalls::startSession() const {
  return make("App.startSession");
}
std::shared_ptr<Call> AppCalls::checkSession() const {
  return make("App.checkSession");
}

std::shared_ptr<Call> EventCalls::logEvent(const std::string& eventName) const {
  return make("Event.logEvent", {{"event_name", eventName}});
}

std::shared_ptr<Call> MedalCalls::getList() const {
  return make("Medal.getList");
}
std::shared_ptr<Call> MedalCalls::unlock(int id) const {
  return make("Medal.unlock", {{"id", id}}, true);
}

std::shared_ptr<Call> ScoreBoardCalls::getBoards() const {
  return make("ScoreBoard.getBoards");
}
std::shared_ptr<Call> ScoreBoardCalls::postScore(int id, int value, const std::string& tag) const {
  return make("ScoreBoard.postScore", {{"id", id}, {"value", value}, {"tag", tag}}, true);
}

}  // namespace online
