/*
 * Serves one presence client at a time from a thread of its own, whose loop accepts, reads and
 * writes. Tests touch just the state behind the mutex: they queue bytes or a drop request, which
 * the loop picks up within about 5 ms, and they read copies of what was received. The waiting
 * methods poll those copies, so a frame that arrived before the call counts as well.
 */
#include "FakePresenceServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

using presence::Opcode;

// The socket is listening before the thread starts, so a client may connect as soon as the
// constructor returns.
FakePresenceServer::FakePresenceServer(std::filesystem::path socketPath, bool answerHandshake)
    : path_(std::move(socketPath)), answerHandshake_(answerHandshake) {
  // Non-blocking, so that accept4 cannot hang the loop if a client gives up between poll and
  // accept.
  listenFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  // One byte less than the array is copied, which keeps the final zero of the cleared address.
  std::strncpy(addr.sun_path, path_.c_str(), sizeof addr.sun_path - 1);
  if (listenFd_ < 0 || ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::listen(listenFd_, 4) != 0)
    throw std::runtime_error("fake presence server: cannot listen on " + path_.string());
  thread_ = std::thread([this] { serve(); });
}

// After the join no other thread uses the client descriptor or the decoder, so both may be touched
// here. Removing the file lets a later server bind the same path, and the error code keeps the
// destructor from throwing.
FakePresenceServer::~FakePresenceServer() {
  stop_ = true;
  thread_.join();
  closeClient();
  ::close(listenFd_);
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

// Only queues the frame; serve writes it. Bytes queued while no client is connected are discarded,
// as serve empties the outbox on each round.
void FakePresenceServer::send(Opcode opcode, const std::string& payload) {
  std::lock_guard lock(mutex_);
  outbox_ += presence::encodeFrame(opcode, payload);
}

void FakePresenceServer::sendReady() {
  send(Opcode::Frame,
       R"({"cmd":"DISPATCH","evt":"READY","data":{"v":1,"user":{"id":"42","username":"tester"}}})");
}

void FakePresenceServer::dropConnection() {
  std::lock_guard lock(mutex_);
  dropRequested_ = true;
}

std::vector<FakePresenceServer::Received> FakePresenceServer::received() const {
  std::lock_guard lock(mutex_);
  return received_;
}

std::vector<nlohmann::json> FakePresenceServer::activities() const {
  std::vector<nlohmann::json> result;
  for (const auto& r : received()) {
    // The object check must come first, because value() throws on any other kind of JSON.
    if (r.opcode == Opcode::Frame && r.body.is_object() &&
        r.body.value("cmd", "") == "SET_ACTIVITY")
      result.push_back(r.body["args"]["activity"]);
  }
  return result;
}

int FakePresenceServer::connections() const {
  std::lock_guard lock(mutex_);
  return connections_;
}

bool FakePresenceServer::clientConnected() const {
  std::lock_guard lock(mutex_);
  return connected_;
}

// The condition is tested before the deadline, so it runs at least once even with a zero timeout.
// No lock is held around it, since the getters it calls lock the mutex themselves.
bool FakePresenceServer::waitUntil(const std::function<bool()>& done,
                                   std::chrono::milliseconds timeout) {
  auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::optional<FakePresenceServer::Received> FakePresenceServer::waitFor(
    const Match& match, std::chrono::milliseconds timeout) {
  std::optional<Received> found;
  waitUntil(
      [&] {
        for (const auto& r : received())
          if (match(r)) {
            found = r;
            return true;
          }
        return false;
      },
      timeout);
  return found;
}

std::optional<nlohmann::json> FakePresenceServer::waitForActivity(
    const std::string& details, std::chrono::milliseconds timeout) {
  std::optional<nlohmann::json> found;
  waitUntil(
      [&] {
        for (const auto& a : activities())
          if (a.value("details", "") == details) {
            found = a;
            return true;
          }
        return false;
      },
      timeout);
  return found;
}

// Also fine without a client. The decoder is reset so that half a frame from this connection is
// not joined to the next one's first bytes. Callers must not hold the mutex, which is locked here
// and is not recursive.
void FakePresenceServer::closeClient() {
  if (clientFd_ >= 0) ::close(clientFd_);
  clientFd_ = -1;
  decoder_.reset();
  std::lock_guard lock(mutex_);
  connected_ = false;
}

void FakePresenceServer::readClient() {
  char chunk[4096];
  for (;;) {
    ssize_t got = ::recv(clientFd_, chunk, sizeof chunk, MSG_DONTWAIT);
    if (got > 0) {
      decoder_.feed(chunk, static_cast<size_t>(got));
      continue;
    }
    if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
    closeClient();  // end of stream or error
    return;
  }
  while (auto frame = decoder_.next()) {
    bool handshake = frame->opcode == Opcode::Handshake;
    {
      std::lock_guard lock(mutex_);
      // With exceptions turned off, a payload that is not JSON becomes a discarded value; a throw
      // on this thread would end the whole test program.
      received_.push_back(
          {connections_, frame->opcode, nlohmann::json::parse(frame->payload, nullptr, false)});
    }
    // Kept outside the locked block because sendReady takes the same mutex.
    if (handshake && answerHandshake_) sendReady();
  }
}

void FakePresenceServer::serve() {
  while (!stop_) {
    // The second entry is polled only with a client; otherwise its revents stay 0. The 5 ms
    // timeout bounds how long a stop, a drop or queued bytes wait.
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {clientFd_, POLLIN, 0}};
    ::poll(fds, clientFd_ >= 0 ? 2 : 1, 5);
    if (fds[0].revents & POLLIN) {
      int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
      if (fd >= 0) {
        // A new client replaces the current one, and the outbox is cleared so that frames meant
        // for the old client do not reach it.
        closeClient();
        clientFd_ = fd;
        std::lock_guard lock(mutex_);
        ++connections_;
        connected_ = true;
        outbox_.clear();
      }
    }
    // After an accept in this round the flags may still describe the previous client. Reading the
    // new one is harmless then, because recv does not wait.
    if (clientFd_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) readClient();

    std::string out;
    bool drop = false;
    {
      std::lock_guard lock(mutex_);
      out.swap(outbox_);
      drop = std::exchange(dropRequested_, false);
    }
    // MSG_NOSIGNAL turns a write to a vanished client into an error instead of a fatal SIGPIPE.
    // Sending comes before the drop, so frames queued ahead of it still go out.
    if (clientFd_ >= 0 && !out.empty()) ::send(clientFd_, out.data(), out.size(), MSG_NOSIGNAL);
    if (drop) closeClient();
  }
}
