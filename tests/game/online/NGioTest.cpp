/*
 * Checks the game's wrapper around the scoreboard client: logging in, posting scores, unlocking
 * medals, logging events and fetching the current version. A login starts with the NGio
 * constructor, which sets up the shared NG::core; the session answer then leads to requests for
 * medals and boards. Nothing from the service takes effect until the main-thread queue is drained,
 * so tests wait with settle() for a result, or with settleFor() to show that nothing more happens.
 * The wrapper's state is static, so each test starts and ends with reset().
 */
#include <gtest/gtest.h>

#include "FakeGateway.h"
#include "TraceCapture.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "harness/Harness.h"
#include "online/NGio.h"

using Json = FakeGateway::Json;
using online::NG;

namespace {

class NGioTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override {
    // Lets late answers land while the core and the gateway still exist, so they do not run into
    // the next test.
    FakeGateway::settleFor(std::chrono::milliseconds(5));
    reset();
  }
  static void reset() {
    NG::core.reset();
    NGio::resetStatics();
    FlxG::save.data = Json::object();
  }

  // A gateway whose session "sess-1" belongs to a logged-in user, with two
  // boards sharing a song's name and one medal of each state.
  void serveLoggedInSession() {
    gateway.answer("App.checkSession",
                   {{"session", {{"id", "sess-1"}, {"user", {{"id", 7}, {"name", "tester"}}}}}});
    // The ids are out of order on purpose, and the entry without an id is to be skipped, which is
    // why logIn() waits for three boards.
    gateway.answer("ScoreBoard.getBoards", {{"scoreboards",
                                             {{{"id", 30}, {"name", "Hopscotch"}},
                                              {{"id", 10}, {"name", "Hopscotch"}},
                                              {{"id", 20}, {"name", "Week 1"}},
                                              {{"name", "no id"}}}}});
    gateway.answer("Medal.getList", {{"medals",
                                      {{{"id", 60960}, {"name", "Title"}, {"unlocked", false}},
                                       {{"id", 60961}, {"name", "Week"}, {"unlocked", true}}}}});
  }

  void logIn() {
    serveLoggedInSession();
    // The client object is a local, but the login goes on after it is gone, because the state
    // lives in NG::core and in statics.
    NGio client("app-1", FakeGateway::key, "sess-1", gateway.settings());
    ASSERT_TRUE(FakeGateway::settle([] {
      return NGio::isLoggedIn && NG::core->scoreBoards.size() == 3 && NG::core->medals.size() == 2;
    }));
  }

  // Picks the calls that arrived encrypted; the gateway has already decrypted them, so tests can
  // read their parameters.
  std::vector<FakeGateway::Request> secureCalls() const {
    std::vector<FakeGateway::Request> found;
    for (const auto& r : gateway.requests())
      if (r.secure) found.push_back(r);
    return found;
  }

  FakeGateway gateway;
};

TEST_F(NGioTest, NothingIsPostedOrUnlockedWhileNotLoggedIn) {
  NGio::postScore(100, "Hopscotch");
  NGio::unlockMedal(60960);  // no core at all: nothing happens

  // A core with boards and medals, but no login.
  serveLoggedInSession();
  NG::create("app-1", gateway.settings());
  // With encryption, boards and medals in place, the missing login is the one reason left for
  // sending nothing.
  NG::core->initEncryption(FakeGateway::key);
  NG::core->requestScoreBoards(nullptr);
  NG::core->requestMedals(nullptr);
  ASSERT_TRUE(FakeGateway::settle([] { return NG::core->medals.size() == 2; }));
  auto before = gateway.requests().size();
  NGio::postScore(100, "Hopscotch");
  NGio::unlockMedal(60960);
  FakeGateway::settleFor(std::chrono::milliseconds(20));
  EXPECT_FALSE(NGio::isLoggedIn);
  EXPECT_EQ(gateway.requests().size(), before);
}

TEST_F(NGioTest, ResumedSessionLogsInAndFetchesMedalsAndBoards) {
  testing_support::TraceCapture traces;
  int dataLoaded = 0;
  // Added before the login, so that a signal sent during it is counted.
  NGio::ngDataLoaded.add([&] { ++dataLoaded; });
  logIn();
  EXPECT_EQ(dataLoaded, 1);
  EXPECT_TRUE(traces.contains("logged in! user:tester"));
  EXPECT_TRUE(traces.contains("shoulda got score by NOW!"));

  auto check = gateway.requestsFor("App.checkSession");
  ASSERT_EQ(check.size(), 1u);
  EXPECT_EQ(check[0].body["app_id"], "app-1");
  EXPECT_EQ(check[0].body["session_id"], "sess-1");
  EXPECT_FALSE(NG::core->verbose);

  // The session is as good as the login: it stays out of the save slot and the log.
  EXPECT_FALSE(FlxG::save.data.contains("sessionId"));
  for (const auto& line : traces.lines()) EXPECT_EQ(line.find("sess-1"), std::string::npos);
}

TEST_F(NGioTest, ScoreGoesToEveryBoardOfThatNameInIdOrder) {
  logIn();
  NGio::postScore(123456, "Hopscotch");
  NGio::postScore(5, "No Such Song");
  ASSERT_TRUE(FakeGateway::settle([&] { return secureCalls().size() == 2; }));
  // The wait above ends as soon as there are two posts; this one gives a third the time to show
  // up.
  FakeGateway::settleFor(std::chrono::milliseconds(20));
  auto posts = secureCalls();
  ASSERT_EQ(posts.size(), 2u);
  for (std::size_t i = 0; i < posts.size(); ++i) {
    EXPECT_EQ(posts[i].call["component"], "ScoreBoard.postScore");
    EXPECT_EQ(posts[i].call["parameters"]["value"], 123456);
    EXPECT_EQ(posts[i].call["parameters"]["tag"], "Uhh meow?");
  }
  // The service listed 30 before 10, so the order here comes from sorting by id. Board 20 has
  // another name and gets nothing, and the unknown song adds no post.
  EXPECT_EQ(posts[0].call["parameters"]["id"], 10);
  EXPECT_EQ(posts[1].call["parameters"]["id"], 30);
}

TEST_F(NGioTest, OnlyALockedKnownMedalIsUnlocked) {
  logIn();
  NGio::unlockMedal(60961);  // already unlocked
  NGio::unlockMedal(12345);  // unknown
  NGio::unlockMedal(60960);
  // The gateway answers the unlock with empty data, so the flag is set by the client itself. It is
  // what stops the second unlock of this medal further down.
  ASSERT_TRUE(FakeGateway::settle([] { return NG::core->medals[60960]->unlocked; }));
  auto unlocks = secureCalls();
  ASSERT_EQ(unlocks.size(), 1u);
  EXPECT_EQ(unlocks[0].call,
            Json::parse(R"({"component":"Medal.unlock","parameters":{"id":60960}})"));
  NGio::unlockMedal(60960);  // now unlocked: sends nothing more
  FakeGateway::settleFor(std::chrono::milliseconds(20));
  EXPECT_EQ(secureCalls().size(), 1u);
}

TEST_F(NGioTest, NewSessionWaitsForTheUserAndLaterCompletes) {
  // A session without a user means the player has yet to confirm it at the passport address, so
  // the login stays pending.
  gateway.answer("App.startSession",
                 {{"session", {{"id", "fresh"}, {"passport_url", "https://passport.test/x"}}}});
  NGio client("app-1", FakeGateway::key, std::nullopt, gateway.settings());
  ASSERT_TRUE(FakeGateway::settle([] { return NG::core->passportUrl.has_value(); }));
  EXPECT_FALSE(NGio::isLoggedIn);
  EXPECT_TRUE(NG::core->attemptingLogin);
  EXPECT_EQ(NG::core->passportUrl, "https://passport.test/x");

  // Replaces the answer as if the user had confirmed in the meantime. requestLogin() then checks
  // the session that is already open, with the id "fresh", and does not start another.
  gateway.answer("App.checkSession",
                 {{"session", {{"id", "fresh"}, {"user", {{"id", 1}, {"name", "late"}}}}}});
  bool done = false;
  int loginSignals = 0;
  NG::core->onLogin.add([&] { ++loginSignals; });
  NG::core->requestLogin([&] { done = true; });
  ASSERT_TRUE(FakeGateway::settle([&] { return done; }));
  EXPECT_EQ(loginSignals, 1);
  EXPECT_EQ(NG::core->user->name, "late");
  EXPECT_FALSE(NG::core->attemptingLogin);
  EXPECT_EQ(gateway.requestsFor("App.checkSession").back().body["session_id"], "fresh");
}

TEST_F(NGioTest, ExpiredSessionEndsTheAttempt) {
  gateway.answer("App.checkSession", {{"session", {{"id", "old"}, {"expired", true}}}});
  NGio client("app-1", FakeGateway::key, "old", gateway.settings());
  // This holds even if the service has answered already, because the answer waits in the queue
  // until settle() drains it.
  EXPECT_TRUE(NG::core->attemptingLogin);
  ASSERT_TRUE(FakeGateway::settle([] { return !NG::core->attemptingLogin; }));
  EXPECT_FALSE(NGio::isLoggedIn);
  // The expired id is dropped, so later calls cannot carry it.
  EXPECT_FALSE(NG::core->sessionId);
}

TEST_F(NGioTest, NoLoginWithoutAnIdOnlySetsTheVersion) {
  testing_support::TraceCapture traces;
  NGio::noLogin("", gateway.settings());
  EXPECT_EQ(NGio::GAME_VER, "v0.2.7.1");
  EXPECT_TRUE(traces.contains("INIT NOLOGIN"));
  EXPECT_FALSE(NG::core);
  // A fetch planned for later would show up here as a timer.
  EXPECT_EQ(FlxG::timers.size(), 0u);
}

TEST_F(NGioTest, NoLoginFetchesTheVersionTwoSecondsLater) {
  struct Case {
    Json data;
    std::string version, numbers;
    bool got;
  };
  // The numbers are the version up to its first white space: "v0.2.8 beta build" gives "v0.2.8",
  // and a trailing tab is cut off. An answer without a version keeps the built-in one and leaves
  // the numbers empty.
  const Case cases[] = {
      {{{"current_version", "v0.2.8 beta build"}}, "v0.2.8 beta build", "v0.2.8", true},
      {{{"current_version", "v0.3\t"}}, "v0.3\t", "v0.3", true},
      {{{"something_else", 1}}, "v0.2.7.1", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // The cases share the wrapper's statics, so without this a version from one case would still
    // be set in the next.
    reset();
    FakeGateway versions;
    versions.answer("App.getCurrentVersion", c.data);
    Harness h;
    h.start<FlxState>();
    NGio::noLogin("app-1", versions.settings());
    // The delay runs on game time, which moves only with the harness: nothing is sent at 1.9
    // seconds, and the request is out by 2.1. The settle calls wait in real time for the network
    // side.
    h.stepSeconds(1.9);
    FakeGateway::settleFor(std::chrono::milliseconds(10));
    EXPECT_TRUE(versions.requests().empty());
    h.stepSeconds(0.2);
    ASSERT_TRUE(FakeGateway::settle([&] { return versions.requests().size() == 1; }));
    EXPECT_EQ(versions.requests()[0].call["parameters"]["version"], "v0.2.7.1");
    // The request has been recorded, but its answer may still be on its way. The last case changes
    // nothing that could be waited for, so a fixed time is used.
    FakeGateway::settleFor(std::chrono::milliseconds(20));
    EXPECT_EQ(NGio::GAME_VER, c.version);
    EXPECT_EQ(NGio::GAME_VER_NUMS, c.numbers);
    EXPECT_EQ(NGio::gotOnlineVer, c.got);
  }
}

TEST_F(NGioTest, EventsAreLoggedWithOrWithoutALogin) {
  testing_support::TraceCapture traces;
  NGio::logEvent("before any core");
  NG::create("app-1", gateway.settings());
  NGio::logEvent("song started");
  // The event logged before there was a core is traced but not kept for later, so "song started"
  // is the one request. It goes out without encryption being set up.
  ASSERT_TRUE(FakeGateway::settle([&] { return gateway.requests().size() == 1; }));
  EXPECT_EQ(
      gateway.requests()[0].call,
      Json::parse(R"({"component":"Event.logEvent","parameters":{"event_name":"song started"}})"));
  EXPECT_TRUE(traces.contains("should have logged: song started"));
  EXPECT_TRUE(traces.contains("should have logged: before any core"));
}

}  // namespace
