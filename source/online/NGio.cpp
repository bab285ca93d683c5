/*
 * Connects to the scoreboard service, either with a login or just to learn the game's current
 * version, and keeps the outcome in statics. The constructor creates the shared core and hooks
 * onNGLogin, which raises isLoggedIn, asks for medals and boards and then signals ngDataLoaded.
 * Scores and medal unlocks pass only after that. Without a login, noLogin's timer sends one
 * version call, whose answer ends in onVersionAnswer.
 */
#include "online/NGio.h"

#include "base/Log.h"
#include "shell/ApplicationMain.h"
#include "tween/FlxTimer.h"

using online::NG;

bool NGio::isLoggedIn = false;
bool NGio::scoreboardsLoaded = false;
std::vector<std::shared_ptr<online::ScoreBoard>> NGio::scoreboardArray;
FlxSignal NGio::ngDataLoaded;
FlxSignal NGio::ngScoresLoaded;
std::string NGio::GAME_VER;
std::string NGio::GAME_VER_NUMS;
bool NGio::gotOnlineVer = false;

// Listeners are dropped too, so whoever waits on the signals has to add itself again afterwards.
void NGio::resetStatics() {
  isLoggedIn = false;
  scoreboardsLoaded = false;
  scoreboardArray.clear();
  ngDataLoaded.removeAll();
  ngScoresLoaded.removeAll();
  GAME_VER.clear();
  GAME_VER_NUMS.clear();
  gotOnlineVer = false;
}

NGio::NGio(const std::string& api, const std::string& encKey, std::optional<std::string> sessionId,
           const online::OnlineSettings& settings) {
  trace("connecting to the online service");
  NG::createAndCheckSession(api, false, std::move(sessionId), settings);
  // The library's own logging stays off: its answers carry the session.
  NG::core->verbose = false;
  NG::core->initEncryption(encKey);
  trace(NG::core->attemptingLogin ? "true" : "false");
  // When a login is already being attempted it only needs a handler; otherwise one is requested
  // here with the same handler.
  if (NG::core->attemptingLogin) {
    trace("attempting login");
    NG::core->onLogin.add(&NGio::onNGLogin);
  } else {
    NG::core->requestLogin(&NGio::onNGLogin);
  }
}

void NGio::onNGLogin() {
  trace("logged in! user:", NG::core->user ? NG::core->user->name : std::string());
  // Raised before the dispatch below, so a listener of ngDataLoaded can already post scores and
  // unlock medals.
  isLoggedIn = true;
  // The session id stays in memory only: it is as good as the login.
  NG::core->requestMedals(&NGio::onNGMedalFetch);
  NG::core->requestScoreBoards(&NGio::onNGBoardsFetch);
  ngDataLoaded.dispatch();
}

void NGio::onNGMedalFetch() {}

void NGio::onNGBoardsFetch() {
  trace("shoulda got score by NOW!");
}

void NGio::onNGScoresFetch() {
  scoreboardsLoaded = true;
  ngScoresLoaded.dispatch();
}

void NGio::noLogin(const std::string& api, const online::OnlineSettings& settings) {
  trace("INIT NOLOGIN");
  // Set even without an application id, so the local version stands until the service answers.
  GAME_VER = std::string("v") + ApplicationMain::version;
  if (api.empty()) return;
  NG::create(api, settings);
  FlxTimer::create()->start(2, [](FlxTimer&) {
    // The core may be gone by the time the timer fires.
    if (!NG::core) return;
    NG::core->calls.app.getCurrentVersion(GAME_VER)->addDataHandler(&NGio::onVersionAnswer).send();
  });
}

void NGio::onVersionAnswer(const online::Call::Json& answer) {
  // An answer without a version leaves everything as it was.
  auto result = answer.find("result");
  if (result == answer.end() || !result->is_object()) return;
  auto data = result->find("data");
  if (data == result->end() || !data->is_object()) return;
  auto version = data->find("current_version");
  if (version == data->end() || !version->is_string()) return;

  GAME_VER = version->get<std::string>();
  // Keeps what precedes the first space, then trims: "1.4.2 beta" gives "1.4.2", and text that
  // starts with a space gives an empty string.
  std::string numbers = GAME_VER.substr(0, GAME_VER.find(' '));
  const char* blanks = " \t\r\n";
  auto first = numbers.find_first_not_of(blanks);
  GAME_VER_NUMS = first == std::string::npos
                      ? ""
                      : numbers.substr(first, numbers.find_last_not_of(blanks) - first + 1);
  trace(GAME_VER);
  trace(GAME_VER_NUMS);
  gotOnlineVer = true;
}

void NGio::postScore(int score, const std::string& song) {
  if (!isLoggedIn || !NG::core) return;
  for (const auto& [id, board] : NG::core->scoreBoards)
    if (board && board->name == song) board->postScore(score, "Uhh meow?");
}

void NGio::unlockMedal(int id) {
  if (!isLoggedIn || !NG::core) return;
  auto it = NG::core->medals.find(id);
  if (it == NG::core->medals.end() || !it->second) return;
  if (!it->second->unlocked) it->second->sendUnlock();
}

void NGio::logEvent(const std::string& event) {
  if (NG::core) NG::core->calls.event.logEvent(event)->send();
  trace("should have logged: " + event);
}
