/*
 * Runs DiscordClient against a FakePresenceServer whose socket lies in a temporary folder of the
 * test, and checks what is sent, what is traced and what is taken from the save. Where a server
 * takes part, it is created before initialize, so the first search already finds it, and the test
 * then waits for frames to arrive. One test calls presencePayload directly with a given time and
 * needs neither server nor client. DiscordClient is reached through static calls and outlives a
 * test, so TearDown has to shut it down and empty the save.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "FakePresenceServer.h"
#include "TestPaths.h"
#include "TraceCapture.h"
#include "core/FlxG.h"
#include "presence/Discord.h"

using namespace std::chrono_literals;
using presence::Opcode;

namespace {

// Cuts off the fraction, so a whole-second timestamp taken between two calls lies between their
// results, both ends included.
std::int64_t nowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

class DiscordClientTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"vexa-discord"};

  // The 10 ms interval replaces the 2 s that fromSave gives, which would make every wait long. The
  // connection options limit the search to the test's folder, so a chat application running on the
  // machine is not contacted.
  DiscordClient::Settings settings(const std::string& id = "112233445566778899") {
    DiscordClient::Settings s;
    s.clientId = id;
    s.processInterval = 10ms;
    s.connection = fastPresenceOptions(dir.path());
    return s;
  }

  // Runs before the fixture's members are destroyed, so the client stops while the folder still
  // exists; a server local to the test body is already gone by then. The save is emptied because
  // an id left in it would change what fromSave returns in the next test.
  void TearDown() override {
    DiscordClient::shutdown();
    FlxG::save.data = nlohmann::ordered_json::object();
  }
};

TEST_F(DiscordClientTest, StartsHandsShakesAndSendsInTheMenusFirst) {
  testing_support::TraceCapture traces;
  FakePresenceServer server(dir / "discord-ipc-0");
  DiscordClient::initialize(settings());
  EXPECT_TRUE(traces.contains("Discord Client initialized"));

  auto handshake = server.waitFor([](const auto& r) { return r.opcode == Opcode::Handshake; });
  ASSERT_TRUE(handshake);
  EXPECT_EQ(handshake->body["client_id"], "112233445566778899");
  EXPECT_EQ(handshake->body["v"], 1);

  auto first = server.waitForActivity("In the Menus");
  ASSERT_TRUE(first);
  // waitForActivity finds a match at any position; comparing with the front proves that nothing
  // was sent ahead of the menu line.
  EXPECT_EQ(server.activities().front(), *first);
  // Comparing the whole object also proves that state, timestamps and small image are left out.
  EXPECT_EQ(*first, nlohmann::json::parse(R"({"details":"In the Menus",
      "assets":{"large_image":"icon","large_text":"zolmerbrumezimbop"},"instance":false})"));
  EXPECT_TRUE(traces.contains("Discord Client starting..."));
  EXPECT_TRUE(traces.contains("Discord Client started."));
  for (const auto& line : traces.lines())
    EXPECT_EQ(line.find("112233445566778899"), std::string::npos) << "the id is never logged";
}

TEST_F(DiscordClientTest, ReadyReplacesAPresenceSetBeforeIt) {
  // Without an answer the client stays between its handshake and READY until sendReady, which
  // gives changePresence a fixed place in that gap.
  FakePresenceServer server(dir / "discord-ipc-0", /*answerHandshake=*/false);
  DiscordClient::initialize(settings());
  ASSERT_TRUE(server.waitFor([](const auto& r) { return r.opcode == Opcode::Handshake; }));
  DiscordClient::changePresence("In the Freeplay Menu", std::nullopt);
  server.sendReady();
  ASSERT_TRUE(server.waitForActivity("In the Menus"));
  // The wait above ends at the first match. The pause leaves time for a late "In the Freeplay
  // Menu" to arrive, so that back() shows the presence that stands in the end.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(server.activities().back()["details"], "In the Menus");
}

TEST_F(DiscordClientTest, PayloadFollowsTheArguments) {
  // The trailing 123 ms show that the start is cut to whole seconds: 1700000000123 becomes
  // 1700000000.
  const std::int64_t now = 1700000000123;  // ms since 1970
  struct Case {
    const char* what;
    std::optional<std::string> state, smallImage;
    bool hasStart;
    std::optional<double> end;
    std::int64_t startSeconds, endSeconds;
  };
  // A positive end counts from the start if there is one: 1700000000123 + 90000 = 1700000090123
  // ms, so 1700000090 s. Without a start it stands alone, and 125500.9 ms give 125. An end of zero
  // or below is not added to the start, just cut towards zero: -999 gives 0 and -2500 gives -2.
  // The value after 2038 does not fit in 32 signed bits.
  const Case cases[] = {
      {"menu line", std::nullopt, std::nullopt, false, std::nullopt, 0, 0},
      {"start only", "Acc: 0%", "dad", true, std::nullopt, 1700000000, 0},
      {"start and 90 s", "Acc: 0%", "dad", true, 90000, 1700000000, 1700000090},
      {"end without start", std::nullopt, "gf", false, 125500.9, 0, 125},
      {"end of zero", std::nullopt, std::nullopt, true, 0, 1700000000, 0},
      {"end just below zero", std::nullopt, std::nullopt, true, -999, 1700000000, 0},
      {"end further below zero", std::nullopt, std::nullopt, true, -2500, 1700000000, -2},
      {"after 2038", std::nullopt, std::nullopt, false, 4102444800000.0, 0, 4102444800},
      {"not a number", std::nullopt, std::nullopt, false, std::nan(""), 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = DiscordClient::presencePayload("Freeplay Hopscotch (HARD) S", c.state, c.smallImage,
                                            c.hasStart, c.end, now);
    EXPECT_EQ(p.details, "Freeplay Hopscotch (HARD) S");
    EXPECT_EQ(p.state, c.state);
    EXPECT_EQ(p.smallImageKey, c.smallImage);
    EXPECT_EQ(p.largeImageKey, "icon");
    EXPECT_EQ(p.largeImageText, "zolmerbrumezimbop");
    EXPECT_EQ(p.startTimestamp, c.startSeconds);
    EXPECT_EQ(p.endTimestamp, c.endSeconds);
  }
}

TEST_F(DiscordClientTest, ChangePresenceSendsSecondsFromNow) {
  FakePresenceServer server(dir / "discord-ipc-0");
  DiscordClient::initialize(settings());
  ASSERT_TRUE(server.waitForActivity("In the Menus"));

  // The two clock readings bracket the call, so the start can be checked without knowing the exact
  // moment it was taken.
  std::int64_t before = nowSeconds();
  DiscordClient::changePresence("Story Mode: Week 1 Hopscotch (NORMAL) S", "Acc: 98.50% | Score: 1",
                                "dad", true, 90000);
  auto playing = server.waitForActivity("Story Mode: Week 1 Hopscotch (NORMAL) S");
  std::int64_t after = nowSeconds();
  ASSERT_TRUE(playing);
  EXPECT_EQ((*playing)["state"], "Acc: 98.50% | Score: 1");
  EXPECT_EQ((*playing)["assets"]["small_image"], "dad");
  auto start = (*playing)["timestamps"]["start"].get<std::int64_t>();
  auto end = (*playing)["timestamps"]["end"].get<std::int64_t>();
  EXPECT_GE(start, before);
  EXPECT_LE(start, after);
  // With both stamps cut from the same moment the gap is 90; the lower bound allows for one second
  // lost to rounding.
  EXPECT_GE(end, start + 89);
  EXPECT_LE(end, start + 90);

  // Without a start the end is taken as an absolute time in ms, so 4102444800000 must arrive as
  // 4102444800 s.
  DiscordClient::changePresence("Far future", std::nullopt, std::nullopt, false, 4102444800000.0);
  auto future = server.waitForActivity("Far future");
  ASSERT_TRUE(future);
  // A value sent as 4102444800.0 would still convert with get, so the integer type is checked
  // separately.
  EXPECT_TRUE((*future)["timestamps"]["end"].is_number_integer());
  EXPECT_EQ((*future)["timestamps"]["end"].get<std::int64_t>(), 4102444800);
  EXPECT_FALSE((*future)["timestamps"].contains("start"));
  EXPECT_FALSE(future->contains("state"));
}

TEST_F(DiscordClientTest, StaysIdleWithoutAnApplicationId) {
  testing_support::TraceCapture traces;
  FakePresenceServer server(dir / "discord-ipc-0");
  FlxG::save.data[DiscordClient::clientIdSaveKey] = "";
  auto idle = DiscordClient::Settings::fromSave();
  idle.connection = fastPresenceOptions(dir.path());
  DiscordClient::initialize(idle);
  DiscordClient::changePresence("In the Freeplay Menu", std::nullopt);
  // The predicate accepts any frame, so an empty result means that nothing at all arrived.
  EXPECT_FALSE(server.waitFor([](const auto&) { return true; }, 60ms));
  EXPECT_EQ(server.connections(), 0);
  EXPECT_EQ(traces.count("Discord Client idle"), 1);
  EXPECT_FALSE(traces.contains("Discord Client initialized"));

  // The server was there to be found: the first client with an id is the
  // first connection it sees, and its first frame is that client's hello.
  DiscordClient::initialize(settings());
  ASSERT_TRUE(server.waitForActivity("In the Menus"));
  const auto first = server.received().front();
  EXPECT_EQ(first.connection, 1);
  EXPECT_EQ(first.opcode, Opcode::Handshake);
  EXPECT_EQ(first.body["client_id"], "112233445566778899");
}

TEST_F(DiscordClientTest, ApplicationIdComesFromTheSaveSlot) {
  EXPECT_EQ(DiscordClient::Settings::fromSave().clientId, "");
  FlxG::save.data[DiscordClient::clientIdSaveKey] = 12345;  // not text: ignored
  EXPECT_EQ(DiscordClient::Settings::fromSave().clientId, "");
  FlxG::save.data[DiscordClient::clientIdSaveKey] = "123456789012345678";
  EXPECT_EQ(DiscordClient::Settings::fromSave().clientId, "123456789012345678");
  // This is the interval a client gets from the save; the other settings in this fixture replace
  // it with 10 ms.
  EXPECT_EQ(DiscordClient::Settings::fromSave().processInterval, 2s);
}

TEST_F(DiscordClientTest, ShutdownStopsThePresenceThreadAndTheConnection) {
  FakePresenceServer server(dir / "discord-ipc-0");
  DiscordClient::initialize(settings());
  ASSERT_TRUE(server.waitForActivity("In the Menus"));
  DiscordClient::shutdown();
  // The server notices the hang-up on its own thread, a little after shutdown returns, so this has
  // to be a wait.
  EXPECT_TRUE(server.waitUntil([&] { return !server.clientConnected(); }));
  DiscordClient::changePresence("after shutdown", std::nullopt);
  // Longer than the first reconnect delay of 20 ms: a client that was still running would show up
  // as a second connection.
  std::this_thread::sleep_for(60ms);
  EXPECT_EQ(server.connections(), 1);
  EXPECT_FALSE(server.waitForActivity("after shutdown", 10ms));
  DiscordClient::shutdown();  // twice is harmless
}

TEST_F(DiscordClientTest, DisconnectionsAndErrorsAreTraced) {
  testing_support::TraceCapture traces;
  FakePresenceServer server(dir / "discord-ipc-0");
  DiscordClient::initialize(settings());
  ASSERT_TRUE(server.waitForActivity("In the Menus"));
  // The error goes first because a close ends the connection, and a frame queued behind it might
  // not be read.
  server.send(Opcode::Frame, R"({"evt":"ERROR","data":{"code":4002,"message":"rate"}})");
  server.send(Opcode::Close, R"({"code":4000,"message":"Invalid Client ID"})");
  EXPECT_TRUE(
      server.waitUntil([&] { return traces.contains("Disconnected! 4000 : Invalid Client ID"); }));
  EXPECT_TRUE(traces.contains("Error! 4002 : rate"));
}

}  // namespace
