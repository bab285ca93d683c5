#pragma once
// The online scoreboard and medal client. Nothing in the game logs in, so
// isLoggedIn stays false and the guarded posts and unlocks do nothing; the
// interface is complete for when something does.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "online/NG.h"
#include "util/FlxSignal.h"

class NGio {
 public:
  static bool isLoggedIn;
  static bool scoreboardsLoaded;
  static std::vector<std::shared_ptr<online::ScoreBoard>> scoreboardArray;
  static FlxSignal ngDataLoaded;
  static FlxSignal ngScoresLoaded;
  static std::string GAME_VER;
  static std::string GAME_VER_NUMS;
  static bool gotOnlineVer;

  // Connects with the service's application id and key, resuming
  // `sessionId` when given, and starts or awaits a login.
  NGio(const std::string& api, const std::string& encKey,
       std::optional<std::string> sessionId = std::nullopt,
       const online::OnlineSettings& settings = online::OnlineSettings::fromSave());

  // Fetches the game's current version two seconds from now, without a login.
  static void noLogin(const std::string& api,
                      const online::OnlineSettings& settings = online::OnlineSettings::fromSave());
  // Posts to every board named `song`, when logged in.
  static void postScore(int score = 0, const std::string& song = "");
  // Unlocks a medal not yet unlocked, when logged in.
  static void unlockMedal(int id);
  static void logEvent(const std::string& event);

  // Puts the statics back as they are at start-up.
  static void resetStatics();

 private:
  // The handlers given to the library touch only statics, so they stay
  // valid whatever becomes of the object that registered them.
  static void onNGLogin();
  static void onNGMedalFetch();
  static void onNGBoardsFetch();
  static void onNGScoresFetch();
  static void onVersionAnswer(const online::Call::Json& answer);
};
