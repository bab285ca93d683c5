/*
 * Drives PresenceClient over real Unix sockets and checks both ends: the frames that reach a
 * FakePresenceServer and the handler calls gathered in `seen`. Handlers run when the test calls
 * runCallbacks, so waiting for something in `seen` takes pumpUntil, while waiting for something at
 * the server takes the server's own wait methods. Updates go out only after READY, which is why
 * many tests pump until the first one. The last two tests need root, real or in a user namespace,
 * and check that sockets of other users are refused.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "FakePresenceServer.h"
#include "RootInUserNamespace.h"
#include "TestPaths.h"
#include "TraceCapture.h"
#include "presence/PresenceClient.h"

using namespace std::chrono_literals;
using presence::Opcode;
using presence::PresenceClient;
using presence::RichPresence;
using Received = FakePresenceServer::Received;

namespace {

// What the handlers saw, collected by runCallbacks.
struct Recorded {
  // A count instead of a flag, so that READY after a reconnect can be told from the first one.
  int ready = 0;
  std::string readyUser;
  std::vector<std::pair<int, std::string>> disconnects;
  std::vector<std::pair<int, std::string>> errors;
};

class PresenceClientTest : public ::testing::Test {
 protected:
  testing_support::TempDir dir{"vexa-ipc"};

  // The handlers capture the fixture and write to `seen` without a lock, as they run inside
  // runCallbacks on the test's thread.
  void start(const std::string& id = "123456789012345678") {
    presence::PresenceHandlers handlers;
    handlers.ready = [this](const presence::PresenceUser& user) {
      ++seen.ready;
      seen.readyUser = user.username;
    };
    handlers.disconnected = [this](int code, const std::string& m) {
      seen.disconnects.emplace_back(code, m);
    };
    handlers.errored = [this](int code, const std::string& m) {
      seen.errors.emplace_back(code, m);
    };
    client.initialize(id, handlers, fastPresenceOptions(dir.path()));
  }

  // Runs the callbacks until `done` holds.
  bool pumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = 5s) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
      // Callbacks run before the condition is tested, so events already waiting are seen even when
      // the timeout is short.
      client.runCallbacks();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(2ms);
    }
  }

  static RichPresence withDetails(const std::string& details) {
    RichPresence p;
    p.details = details;
    return p;
  }

  // Connection 0 stands for any, which is free to use because the server numbers from 1. The
  // arguments are captured by value since the returned match outlives this call.
  static FakePresenceServer::Match opcodeIs(Opcode op, int connection = 0) {
    return [=](const Received& r) {
      return r.opcode == op && (connection == 0 || r.connection == connection);
    };
  }

  Recorded seen;
  PresenceClient client;  // declared last: stops before the handlers' target goes
};

TEST_F(PresenceClientTest, HandshakeCarriesVersionOneAndTheIdThenReadyReachesTheHandler) {
  FakePresenceServer server(dir / "discord-ipc-0");
  start("998877");
  auto handshake = server.waitFor(opcodeIs(Opcode::Handshake));
  ASSERT_TRUE(handshake);
  EXPECT_EQ(handshake->body, nlohmann::json::parse(R"({"v":1,"client_id":"998877"})"));
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));
  EXPECT_EQ(seen.readyUser, "tester");
  EXPECT_EQ(server.received().front().opcode, Opcode::Handshake);
}

TEST_F(PresenceClientTest, SetActivityCarriesPidNonceAndOnlyTheFieldsThatAreSet) {
  FakePresenceServer server(dir / "discord-ipc-0");
  start();
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));

  // The values go by position: details, state, large image, its text, small image, start, end.
  // Reordering the members of RichPresence would move them silently. The end is above 4294967295,
  // so a 32-bit field would not carry it.
  RichPresence full{"Freeplay Hopscotch", "Acc: 100%", "icon", "hover", "dad",
                    1700000000,           5000000000LL};
  client.updatePresence(full);
  auto frame = server.waitFor([](const Received& r) {
    return r.body.is_object() && r.body.value("cmd", "") == "SET_ACTIVITY";
  });
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->body["args"]["pid"], static_cast<long>(::getpid()));
  EXPECT_TRUE(frame->body["nonce"].is_string());
  EXPECT_EQ(frame->body["args"]["activity"], nlohmann::json::parse(R"({
      "state":"Acc: 100%","details":"Freeplay Hopscotch",
      "timestamps":{"start":1700000000,"end":5000000000},
      "assets":{"large_image":"icon","large_text":"hover","small_image":"dad"},
      "instance":false})"));

  client.updatePresence(withDetails("only details"));
  auto bare = server.waitForActivity("only details");
  ASSERT_TRUE(bare);
  // The exact comparison proves that timestamps and assets vanish entirely when unset, not just
  // their members, while "instance" stays.
  EXPECT_EQ(*bare, nlohmann::json::parse(R"({"details":"only details","instance":false})"));
}

TEST_F(PresenceClientTest, UpdatesBeforeReadyCollapseIntoTheLatest) {
  FakePresenceServer server(dir / "discord-ipc-0", /*answerHandshake=*/false);
  start();
  ASSERT_TRUE(server.waitFor(opcodeIs(Opcode::Handshake)));
  for (int i = 0; i < 100; ++i) client.updatePresence(withDetails("step " + std::to_string(i)));
  // Spans several pumps of 10 ms, so an update sent too early would have arrived by now.
  std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(server.activities().empty()) << "nothing is sent before READY";
  server.sendReady();
  ASSERT_TRUE(server.waitForActivity("step 99"));
  // Leaves time for any older step still queued to follow; the size check then shows that 99 of
  // the 100 updates were never sent.
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(server.activities().size(), 1u);
}

TEST_F(PresenceClientTest, RapidUpdatesSendAtMostOnePerPumpAndEndOnTheLatest) {
  FakePresenceServer server(dir / "discord-ipc-0");
  start();
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));
  const int updates = 300;
  auto began = std::chrono::steady_clock::now();
  for (int i = 0; i < updates; ++i) {
    client.updatePresence(withDetails("step " + std::to_string(i)));
    // At 200 us apart, the 300 updates take at least 60 ms and so spread over several pumps, with
    // up to about 50 falling between two of them.
    std::this_thread::sleep_for(200us);
  }
  ASSERT_TRUE(server.waitForActivity("step " + std::to_string(updates - 1)));
  auto took = std::chrono::steady_clock::now() - began;
  auto sent = server.activities();
  // Pumps are at least 10 ms apart.
  auto pumps = std::chrono::duration_cast<std::chrono::milliseconds>(took).count() / 10 + 2;
  // If the run took 80 ms, at most 80 / 10 + 2 = 10 activities may have been sent. The extra 2
  // cover the rounded division and a pump at either edge.
  EXPECT_LE(static_cast<long>(sent.size()), pumps);
  EXPECT_LT(sent.size(), static_cast<std::size_t>(updates));
  EXPECT_EQ(sent.back()["details"], "step " + std::to_string(updates - 1));
}

TEST_F(PresenceClientTest, PingIsAnsweredWithPongCarryingTheSamePayload) {
  FakePresenceServer server(dir / "discord-ipc-0");
  start();
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));
  server.send(Opcode::Ping, R"({"nonce":"p-1"})");
  auto pong = server.waitFor(opcodeIs(Opcode::Pong));
  ASSERT_TRUE(pong);
  EXPECT_EQ(pong->body, nlohmann::json::parse(R"({"nonce":"p-1"})"));
}

TEST_F(PresenceClientTest, CloseIsReportedAndTheClientReconnects) {
  FakePresenceServer server(dir / "discord-ipc-0");
  start();
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));
  server.send(Opcode::Close, R"({"code":4000,"message":"Invalid Client ID"})");
  ASSERT_TRUE(pumpUntil([&] { return !seen.disconnects.empty(); }));
  EXPECT_EQ(seen.disconnects.front(), std::make_pair(4000, std::string("Invalid Client ID")));

  // The connection number matters, because the first handshake is still in the server's list and
  // would match at once.
  ASSERT_TRUE(server.waitFor(opcodeIs(Opcode::Handshake, 2))) << "reconnected after the close";
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 2; }));
  client.updatePresence(withDetails("after reconnect"));
  auto again = server.waitFor([](const Received& r) {
    return r.connection == 2 && r.body.is_object() && r.body.value("cmd", "") == "SET_ACTIVITY";
  });
  ASSERT_TRUE(again);
  EXPECT_EQ(again->body["args"]["activity"]["details"], "after reconnect");
}

TEST_F(PresenceClientTest, LostConnectionIsReportedAndRetriedWithBackOff) {
  // The client starts before there is a socket to find. Its retry delay stays at 80 ms or less, so
  // it meets the server soon after that appears.
  start();
  std::this_thread::sleep_for(60ms);  // a few failed attempts with nobody listening
  FakePresenceServer server(dir / "discord-ipc-0");
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));
  server.dropConnection();
  ASSERT_TRUE(pumpUntil([&] { return !seen.disconnects.empty(); }));
  EXPECT_EQ(seen.disconnects.front().first, presence::disconnectConnectionLost);
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 2; }));
  // Attempts made before the server existed are not counted: one connection came before the drop
  // and one after it.
  EXPECT_EQ(server.connections(), 2);
}

TEST_F(PresenceClientTest, ErrorEventsReachTheErrorHandler) {
  FakePresenceServer server(dir / "discord-ipc-0");
  start();
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));
  server.send(Opcode::Frame,
              R"({"cmd":"SET_ACTIVITY","evt":"ERROR","data":{"code":4002,"message":"bad"}})");
  server.send(Opcode::Frame, "not json at all");
  ASSERT_TRUE(pumpUntil([&] { return !seen.errors.empty(); }));
  EXPECT_EQ(seen.errors.front(), std::make_pair(4002, std::string("bad")));
  EXPECT_TRUE(seen.disconnects.empty()) << "a junk frame body is ignored, not fatal";
}

TEST_F(PresenceClientTest, BadFrameDropsTheConnection) {
  FakePresenceServer server(dir / "discord-ipc-0");
  start();
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));
  // One byte over the limit; the length in the header already condemns the frame, so the blanks
  // themselves do not matter.
  server.send(Opcode::Frame, std::string(presence::FrameDecoder::maxPayload + 1, ' '));
  ASSERT_TRUE(pumpUntil([&] { return !seen.disconnects.empty(); }));
  EXPECT_EQ(seen.disconnects.front().first, presence::disconnectBadFrame);
}

TEST_F(PresenceClientTest, ShutdownClosesTheConnectionAndDropsLaterUpdates) {
  FakePresenceServer server(dir / "discord-ipc-0");
  start();
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));
  client.shutdown();
  EXPECT_FALSE(client.isRunning());
  EXPECT_TRUE(server.waitUntil([&] { return !server.clientConnected(); }));
  client.updatePresence(withDetails("too late"));
  // Twice the first reconnect delay, so a client that was still running would have connected again
  // or sent the update.
  std::this_thread::sleep_for(40ms);
  EXPECT_TRUE(server.activities().empty());
  EXPECT_EQ(server.connections(), 1);
}

TEST_F(PresenceClientTest, SocketOwnedByAnotherUserIsRefused) {
  // Root gives the socket away; anyone else does it as root of a user namespace.
  if (::geteuid() != 0) return testing_support::runAsRootInUserNamespace();
  testing_support::TraceCapture traces;
  // Bound here by root and given away before start(), because a client already running could
  // connect while the file still had the right owner.
  FakePresenceServer foreign(dir / "discord-ipc-0");
  if (::chown(foreign.path().c_str(), 54321, 54321) != 0)
    GTEST_SKIP() << "this machine does not let root give files away";
  start();
  // With delays of at most 80 ms this covers at least one retry, which the check for a single
  // trace line relies on.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(foreign.connections(), 0);
  EXPECT_EQ(traces.count("discord-ipc-0: owned by another user"), 1) << "said once, not per retry";

  // The user's own socket further down the list is used.
  FakePresenceServer own(dir / "discord-ipc-1");
  // Nothing is restarted here: the running client has to pass over the refused socket on a later
  // retry and go on to the next name.
  ASSERT_TRUE(pumpUntil([&] { return seen.ready == 1; }));
  EXPECT_EQ(foreign.connections(), 0);
}

// A forked child serves as user 65534, and its socket file is then given to the test's user, so
// that a check of the file's owner passes and only a check of the peer can refuse. The child's
// exit codes are 1 for a failed change of user, 2 for a failed listen, 3 for a failed report to
// the parent and 4 for received data.
TEST_F(PresenceClientTest, PeerRunningAsAnotherUserIsRefused) {
  if (::geteuid() != 0) return testing_support::runAsRootInUserNamespace();
  testing_support::TraceCapture traces;
  // The child is no longer root when it binds and still has to create its socket file in this
  // folder.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
  auto path = dir / "discord-ipc-0";
  // The child writes one byte here once it is listening, so the parent neither changes the file's
  // owner nor starts the client too early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child changes its group before its user, since it may no longer change groups after giving
  // up root.
  if (child == 0) {
    // Only system calls from here on: serve as nobody, answer nothing.
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(1);
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 4) != 0)
      ::_exit(2);
    char ok = 1;
    if (::write(ready[1], &ok, 1) != 1) ::_exit(3);
    for (;;) {
      int c = ::accept(fd, nullptr, nullptr);
      char buf[256];
      // The read waits until the client sends or hangs up. A refused connection closes without
      // data, gives 0 and lets the loop go on.
      if (c >= 0 && ::read(c, buf, sizeof buf) > 0) ::_exit(4);  // a handshake leaked
      if (c >= 0) ::close(c);
    }
  }
  ::close(ready[1]);
  char ok = 0;
  // The parent has closed its own write end, so if the child exits early the read returns 0
  // instead of waiting forever.
  bool serving = ::read(ready[0], &ok, 1) == 1;
  ::close(ready[0]);
  if (!serving) {
    ::waitpid(child, nullptr, 0);
    GTEST_SKIP() << "this machine does not let root serve as another user";
  }
  // The file looks like ours; only the peer's credentials tell.
  ASSERT_EQ(::chown(path.c_str(), ::geteuid(), ::getegid()), 0);

  start();
  bool refused = pumpUntil([&] { return traces.contains("served by another user"); }, 2s);
  // Gives the child time to read and exit in case data was sent despite the refusal.
  std::this_thread::sleep_for(50ms);
  client.shutdown();
  int status = 0;
  // The child's loop ends by itself only on received data. WNOHANG returns 0 while it still runs,
  // so getting its pid back means that something leaked.
  bool leaked = ::waitpid(child, &status, WNOHANG) == child;
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(refused);
  EXPECT_FALSE(leaked) << "the other user's server received data";
  EXPECT_EQ(seen.ready, 0);
}

}  // namespace
