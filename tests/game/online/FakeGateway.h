#pragma once
// Stands in for the scoreboard service behind OnlineSettings::transport:
// records every request (decrypting secure calls) and answers each
// component with the data a test set for it.
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "base/MainThread.h"
#include "online/CallEncryption.h"
#include "online/OnlineSettings.h"

class FakeGateway {
 public:
  using Json = nlohmann::ordered_json;
  static constexpr const char* key = "AAECAwQFBgcICQoLDA0ODw==";  // bytes 0..15

  struct Request {
    Json body;  // what was posted
    Json call;  // {"component", "parameters"}, decrypted when secure
    bool secure = false;
  };

  // Data answered for a component (a success without data when unset).
  void answer(const std::string& component, Json data) {
    std::lock_guard lock(mutex_);
    answers_[component] = std::move(data);
  }
  // Answers with this text instead of JSON built from the data.
  void answerRaw(const std::string& component, std::string text) {
    std::lock_guard lock(mutex_);
    raw_[component] = std::move(text);
  }
  void refuse(const std::string& component) {
    std::lock_guard lock(mutex_);
    refused_.push_back(component);
  }

  online::OnlineSettings settings() {
    online::OnlineSettings s;
    s.gateway = "https://gateway.test/api";
    s.transport = [this](const online::HttpsRequest& r) { return handle(r); };
    return s;
  }

  std::vector<Request> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  std::vector<Request> requestsFor(const std::string& component) const {
    std::vector<Request> found;
    for (const auto& r : requests())
      if (r.call.value("component", "") == component) found.push_back(r);
    return found;
  }

  // Runs main-thread work (where answers land) until `done` holds.
  static bool settle(const std::function<bool()>& done,
                     std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      vexa::mainThreadQueue().drain();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Lets everything in flight arrive.
  static void settleFor(std::chrono::milliseconds time) {
    auto until = std::chrono::steady_clock::now() + time;
    settle([&] { return std::chrono::steady_clock::now() > until; });
  }

 private:
  online::HttpsResponse handle(const online::HttpsRequest& r) {
    Request request;
    request.body = Json::parse(r.body);
    request.call = request.body["call"];
    if (request.call.contains("secure")) {
      request.secure = true;
      auto plain =
          online::CallEncryption::fromKey(key)->decrypt(request.call["secure"].get<std::string>());
      request.call = plain ? Json::parse(*plain) : Json();
    }
    std::string component = request.call.value("component", "");
    std::lock_guard lock(mutex_);
    requests_.push_back(request);
    if (auto raw = raw_.find(component); raw != raw_.end())
      return online::HttpsResponse{200, {}, raw->second};
    Json reply;
    if (std::find(refused_.begin(), refused_.end(), component) != refused_.end()) {
      reply = {{"success", false}, {"error", {{"message", "no such thing"}}}};
    } else {
      auto it = answers_.find(component);
      reply = {{"success", true},
               {"result",
                {{"component", component},
                 {"data", it == answers_.end() ? Json::object() : it->second}}}};
    }
    return online::HttpsResponse{200, {}, reply.dump()};
  }

  mutable std::mutex mutex_;
  std::map<std::string, Json> answers_;
  std::vector<std::string> refused_;
  std::map<std::string, std::string> raw_;
  std::vector<Request> requests_;
};
