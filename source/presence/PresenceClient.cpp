/*
 * Keeps a local socket connection to the chat application going on a background thread and passes
 * what happens there to the caller's thread. ioLoop owns the Connection, so the socket and its
 * buffers need no lock; the two threads meet in the members that mutex_ guards. updatePresence
 * fills pending_, which ioLoop takes once the connection is ready, and news goes back through post
 * into events_ for runCallbacks. initialize and shutdown take lifecycleMutex_ before mutex_.
 */
#include "presence/PresenceClient.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <set>
#include <utility>

#include "base/Log.h"
#include "presence/IpcFrame.h"
#include "presence/IpcSocket.h"
#include "presence/PresenceMessages.h"

namespace presence {

// One connection to the chat application, used only by the I/O thread.
class PresenceClient::Connection {
 public:
  explicit Connection(PresenceClient& owner) : owner_(owner) {}

  bool isOpen() const { return static_cast<bool>(fd_); }
  bool isReady() const { return ready_; }

  bool open(const std::vector<std::filesystem::path>& dirs, const std::string& applicationId) {
    SocketSearch found = connectToChat(dirs, ::geteuid());
    for (const auto& refusal : found.refusals)
      if (reportedRefusals_.insert(refusal).second) trace("not using ", refusal);
    if (!found.fd) return false;
    fd_ = std::move(found.fd);
    // Half a frame left from the previous connection, in either direction, would garble the new
    // stream, so both buffers start empty and the handshake is the first thing written.
    decoder_.reset();
    output_.clear();
    ready_ = false;
    queue(Opcode::Handshake, handshakeMessage(applicationId));
    return true;
  }

  // Reads and handles everything that arrived; false when the connection
  // was lost or closed (the disconnection is already reported).
  bool receive() {
    char chunk[4096];
    // Reading ends when recv finds the socket empty, so the descriptor must be non-blocking; a
    // blocking one would hold up sending and the stop request.
    for (;;) {
      ssize_t got = ::recv(fd_.get(), chunk, sizeof chunk, 0);
      if (got > 0) {
        decoder_.feed(chunk, static_cast<std::size_t>(got));
        continue;
      }
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      // Frames that arrived just before the end still count.
      if (!handleFrames()) return false;
      // A close or a bad frame among the last bytes has already reported its own disconnection and
      // returned above, so one loss posts one event.
      return drop(disconnectConnectionLost, "the chat application closed the connection");
    }
    return handleFrames();
  }

  void sendPresence(const RichPresence& presence) {
    queue(Opcode::Frame,
          setActivityMessage(presence, static_cast<long>(::getpid()), std::to_string(++nonce_)));
  }

  // Writes what the socket takes now; false when the connection was lost.
  bool flush() {
    // send may take part of a frame: of 100 bytes with 60 taken, the last 40 stay in output_ for
    // the next round or the next pump. MSG_NOSIGNAL turns a vanished reader into an error here
    // instead of a SIGPIPE.
    while (!output_.empty()) {
      ssize_t sent = ::send(fd_.get(), output_.data(), output_.size(), MSG_NOSIGNAL);
      if (sent > 0) {
        output_.erase(0, static_cast<std::size_t>(sent));
        continue;
      }
      if (sent < 0 && errno == EINTR) continue;
      if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      return drop(disconnectConnectionLost, "the connection to the chat application broke");
    }
    return true;
  }

  void close() {
    fd_.reset();
    ready_ = false;
  }

 private:
  void queue(Opcode opcode, const std::string& payload) { output_ += encodeFrame(opcode, payload); }

  bool handleFrames() {
    while (auto frame = decoder_.next()) {
      switch (frame->opcode) {
        case Opcode::Frame:
          handleMessage(frame->payload);
          break;
        case Opcode::Ping:
          queue(Opcode::Pong, frame->payload);
          break;
        case Opcode::Close: {
          ServerMessage closed = readCloseMessage(frame->payload);
          return drop(closed.code, closed.message);
        }
        case Opcode::Handshake:
        case Opcode::Pong:
          break;
      }
    }
    if (decoder_.failed()) return drop(disconnectBadFrame, "the chat application sent a bad frame");
    return true;
  }

  void handleMessage(const std::string& payload) {
    auto message = readFrameMessage(payload);
    if (!message) return;
    if (message->kind == ServerMessage::Kind::Ready) {
      ready_ = true;
      owner_.post({Event::Kind::Ready, message->user, 0, {}});
    } else if (message->kind == ServerMessage::Kind::Error) {
      owner_.post({Event::Kind::Errored, {}, message->code, message->message});
    }
  }

  bool drop(int code, const std::string& message) {
    close();
    owner_.post({Event::Kind::Disconnected, {}, code, message});
    return false;
  }

  PresenceClient& owner_;
  UniqueFd fd_;
  FrameDecoder decoder_;
  std::string output_;
  bool ready_ = false;
  // Runs on across reconnects, so the messages of one ioLoop run carry different nonces, starting
  // with 1.
  unsigned long long nonce_ = 0;
  std::set<std::string> reportedRefusals_;
};

void PresenceClient::initialize(std::string applicationId, PresenceHandlers handlers,
                                PresenceOptions options) {
  std::lock_guard lifecycle(lifecycleMutex_);
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
  if (options.socketDirs.empty()) options.socketDirs = socketSearchDirs();
  {
    std::lock_guard lock(mutex_);
    handlers_ = std::move(handlers);
    pending_.reset();
    events_.clear();
    running_ = true;
  }
  thread_ = std::jthread([this, id = std::move(applicationId), options](std::stop_token stop) {
    ioLoop(stop, id, options);
  });
}

void PresenceClient::updatePresence(const RichPresence& presence) {
  std::lock_guard lock(mutex_);
  if (running_) pending_ = presence;
}

void PresenceClient::runCallbacks() {
  std::vector<Event> events;
  PresenceHandlers handlers;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the queue in one step, so an event is delivered once and those posted while
    // handlers run wait for the next call.
    events.swap(events_);
    handlers = handlers_;
  }
  // Handlers run without the lock: they may update the presence.
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Kind::Ready:
        if (handlers.ready) handlers.ready(e.user);
        break;
      case Event::Kind::Disconnected:
        if (handlers.disconnected) handlers.disconnected(e.code, e.message);
        break;
      case Event::Kind::Errored:
        if (handlers.errored) handlers.errored(e.code, e.message);
        break;
    }
  }
}

void PresenceClient::shutdown() {
  std::lock_guard lifecycle(lifecycleMutex_);
  if (thread_.joinable()) {
    thread_.request_stop();
    thread_.join();
  }
  // Taken only after the join: the thread may be waiting for mutex_ in post or takePending, and
  // joining it with the lock held would never end.
  std::lock_guard lock(mutex_);
  running_ = false;
  pending_.reset();
  events_.clear();
  handlers_ = {};
}

bool PresenceClient::isRunning() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void PresenceClient::post(Event event) {
  std::lock_guard lock(mutex_);
  events_.push_back(std::move(event));
}

std::optional<RichPresence> PresenceClient::takePending() {
  std::lock_guard lock(mutex_);
  // A plain move would leave the optional engaged, and the moved-from presence would be sent at
  // the next pump.
  return std::exchange(pending_, std::nullopt);
}

void PresenceClient::ioLoop(std::stop_token stop, std::string applicationId,
                            PresenceOptions options) {
  using Clock = std::chrono::steady_clock;
  Connection connection(*this);
  auto reconnectDelay = options.minReconnectDelay;
  auto nextAttempt = Clock::now();
  // With the default options the waits are 500, 1000, 2000 and so on up to 32000 ms, then 60000,
  // as the next doubling to 64000 exceeds the maximum.
  auto backOff = [&] {
    nextAttempt = Clock::now() + reconnectDelay;
    reconnectDelay = std::min(reconnectDelay * 2, options.maxReconnectDelay);
  };

  std::mutex sleepMutex;
  std::condition_variable_any sleeper;  // woken early only by the stop request
  while (!stop.stop_requested()) {
    if (!connection.isOpen() && Clock::now() >= nextAttempt &&
        !connection.open(options.socketDirs, applicationId))
      backOff();
    if (connection.isOpen()) {
      bool wasReady = connection.isReady();
      bool alive = connection.receive();
      if (alive && connection.isReady()) {
        // Only a finished handshake resets the delay, so an application that accepts and then
        // hangs up is tried less and less often.
        if (!wasReady) reconnectDelay = options.minReconnectDelay;
        if (auto presence = takePending()) connection.sendPresence(*presence);
      }
      // Runs before the connection is ready too, since the handshake queued by open has to go out
      // first.
      if (alive) alive = connection.flush();
      if (!alive) backOff();
    }
    std::unique_lock sleep(sleepMutex);
    // The predicate never holds, so a spurious wake-up goes back to sleep and the pause lasts the
    // full interval unless a stop is requested.
    sleeper.wait_for(sleep, stop, options.pumpInterval, [] { return false; });
  }
  connection.close();
}

}  // namespace presence
