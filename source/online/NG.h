#pragma once
// The scoreboard service's core with login, medals and scoreboards.
// `NG::core` is the one the game uses; everything here runs on the main
// thread (answers arrive there too).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "online/Medal.h"
#include "online/NGLite.h"
#include "online/ScoreBoard.h"
#include "util/FlxSignal.h"

namespace online {

struct NGUser {
  int id = 0;
  std::string name;
};

class NG : public NGLite {
 public:
  using NGLite::NGLite;

  static std::shared_ptr<NG> core;
  static void resetStatics();

  static void create(const std::string& appId,
                     const OnlineSettings& settings = OnlineSettings::fromSave());
  // Creates the core and, when a session id is given, checks that session:
  // if a user is logged in there, the login completes and onLogin fires.
  static void createAndCheckSession(const std::string& appId, bool debug = false,
                                    std::optional<std::string> sessionId = std::nullopt,
                                    const OnlineSettings& settings = OnlineSettings::fromSave());

  // True while a session is being checked or waits for the user to log in.
  bool attemptingLogin = false;
  FlxSignal onLogin;
  std::optional<NGUser> user;
  // Where the user logs in for a session that has no user yet.
  std::optional<std::string> passportUrl;
  std::map<int, std::shared_ptr<Medal>> medals;
  std::map<int, std::shared_ptr<ScoreBoard>> scoreBoards;

  // Starts a session (or checks the one waiting for the user); when the
  // session has a user, the login completes and onSuccess runs.
  void requestLogin(std::function<void()> onSuccess);
  void requestMedals(std::function<void()> onSuccess);
  void requestScoreBoards(std::function<void()> onSuccess);

 private:
  bool hasSession() const;
  void sendSessionCall(const std::shared_ptr<Call>& call, std::function<void()> onSuccess);
  // Sends a list call; on its answer the old entries are cleared and each
  // entry with an integer id is added, then onSuccess runs.
  using ListEntry = std::function<void(NG& ng, const Call::Json& entry)>;
  void requestList(const std::shared_ptr<Call>& call, const char* listName, ListEntry add,
                   std::function<void(NG& ng)> clear, std::function<void()> onSuccess);
  void readSession(const Call::Json& answer, const std::function<void()>& onSuccess);
  std::weak_ptr<NG> weakSelf() { return std::static_pointer_cast<NG>(shared_from_this()); }
};

}  // namespace online
