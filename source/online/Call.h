#pragma once
// One request to the scoreboard service: a component name and its
// parameters. send() hands it to the core's worker; the answer's data
// handlers run later on the main thread, and only for a successful answer.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace online {

class NGLite;

class Call : public std::enable_shared_from_this<Call> {
 public:
  using Json = nlohmann::ordered_json;
  using DataHandler = std::function<void(const Json& answer)>;

  Call(std::weak_ptr<NGLite> core, std::string component, Json parameters, bool secure);

  Call& addDataHandler(DataHandler handler);
  void send();

  const std::string& component() const { return component_; }
  const Json& parameters() const { return parameters_; }
  bool secure() const { return secure_; }

  // The worker's result, on the main thread: the answer's text, or why
  // there is none.
  void deliver(bool received, const std::string& text);

 private:
  std::weak_ptr<NGLite> core_;
  std::string component_;
  Json parameters_;
  bool secure_;
  std::vector<DataHandler> handlers_;
};

// The calls of one component of the service, made for a core.
class ComponentCalls {
 public:
  explicit ComponentCalls(NGLite& core) : core_(core) {}

 protected:
  std::shared_ptr<Call> make(const std::string& component, Call::Json parameters = {},
                             bool secure = false) const;

 private:
  NGLite& core_;
};

class AppCalls : public ComponentCalls {
 public:
  using ComponentCalls::ComponentCalls;
  std::shared_ptr<Call> getCurrentVersion(const std::string& version) const;
  std::shared_ptr<Call> startSession() const;
  std::shared_ptr<Call> checkSession() const;
};

class EventCalls : public ComponentCalls {
 public:
  using ComponentCalls::ComponentCalls;
  std::shared_ptr<Call> logEvent(const std::string& eventName) const;
};

class MedalCalls : public ComponentCalls {
 public:
  using ComponentCalls::ComponentCalls;
  std::shared_ptr<Call> getList() const;
  std::shared_ptr<Call> unlock(int id) const;
};

class ScoreBoardCalls : public ComponentCalls {
 public:
  using ComponentCalls::ComponentCalls;
  std::shared_ptr<Call> getBoards() const;
  std::shared_ptr<Call> postScore(int id, int value, const std::string& tag) const;
};

struct Calls {
  explicit Calls(NGLite& core) : app(core), event(core), medal(core), scoreBoard(core) {}
  AppCalls app;
  EventCalls event;
  MedalCalls medal;
  ScoreBoardCalls scoreBoard;
};

}  // namespace online
