/*
 * Runs a background thread that starts the presence library and then polls it at a fixed interval,
 * while changePresence sends its payload directly from the calling thread. One shared
 * PresenceThread holds the thread, and its mutex is held while initialize or shutdown replaces or
 * stops it. Calling initialize again is allowed: the old thread is joined before the new settings
 * take effect, and an empty id then leaves no thread running.
 */
#include "presence/Discord.h"

#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>

#include "base/Log.h"
#include "core/FlxG.h"

namespace {

struct PresenceThread {
  // Touching the library first makes it outlive this object at exit, so a
  // presence thread still running then is joined before the library goes.
  PresenceThread() { DiscordRpc::process(); }
  std::mutex mutex;
  // Declared after the mutex and so destroyed before it; the jthread destructor requests a stop
  // and joins.
  std::jthread thread;
};

PresenceThread& presenceThread() {
  static PresenceThread instance;
  return instance;
}

// The caller must hold p.mutex. The join waits for a library call in progress, but not for the
// rest of the polling interval, since the stop request wakes the sleeper.
void stopPresenceThread(PresenceThread& p) {
  if (!p.thread.joinable()) return;
  p.thread.request_stop();
  p.thread.join();
}

// Milliseconds to whole seconds, truncated toward zero; values beyond the
// 64-bit range (or not numbers at all) cannot be meant and become 0.
std::int64_t wholeSeconds(double milliseconds) {
  double seconds = std::trunc(milliseconds / 1000.0);
  // Just under 2^63, about 9.22e18, so the cast below cannot overflow.
  constexpr double limit = 9.2e18;
  if (!std::isfinite(seconds) || std::fabs(seconds) > limit) return 0;
  return static_cast<std::int64_t>(seconds);
}

std::int64_t nowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

DiscordClient::Settings DiscordClient::Settings::fromSave() {
  Settings settings;
  auto it = FlxG::save.data.find(clientIdSaveKey);
  // A missing key or a value that is not a string leaves the id empty, which initialize treats as
  // switched off.
  if (it != FlxG::save.data.end() && it->is_string()) settings.clientId = it->get<std::string>();
  return settings;
}

void DiscordClient::initialize() {
  initialize(Settings::fromSave());
}

void DiscordClient::initialize(Settings settings) {
  PresenceThread& p = presenceThread();
  std::lock_guard lock(p.mutex);
  // Joined before the id is looked at, so an empty id also ends a running presence, and two
  // threads never poll the library at once.
  stopPresenceThread(p);
  if (settings.clientId.empty()) {
    trace("Discord Client idle: no application id set (save key ", clientIdSaveKey, ")");
    return;
  }
  // The closure owns the settings, so they outlive this call. The constructor does not return
  // until a stop is requested, so the body object lasts as long as the thread's work.
  p.thread = std::jthread([settings = std::move(settings)](std::stop_token stop) {
    DiscordClient body(settings, stop);
  });
  trace("Discord Client initialized");
}

DiscordClient::DiscordClient(const Settings& settings, std::stop_token stop) {
  trace("Discord Client starting...");
  DiscordRpcOptions options;
  options.clientID = settings.clientId;
  options.onReady = &DiscordClient::onReady;
  options.onError = &DiscordClient::onError;
  options.onDisconnected = &DiscordClient::onDisconnected;
  options.connection = settings.connection;
  DiscordRpc::start(std::move(options));
  trace("Discord Client started.");

  std::mutex sleepMutex;
  std::condition_variable_any sleeper;  // woken early only by the stop request
  while (!stop.stop_requested()) {
    DiscordRpc::process();
    std::unique_lock sleep(sleepMutex);
    // The predicate is always false, so a spurious wake-up goes back to waiting; the timeout or
    // the stop request ends the wait. The local mutex guards no data and is there because the wait
    // needs a lock.
    sleeper.wait_for(sleep, stop, settings.processInterval, [] { return false; });
  }
}

void DiscordClient::shutdown() {
  PresenceThread& p = presenceThread();
  std::lock_guard lock(p.mutex);
  // The polling thread must be gone before the library shuts down, or it could still call process
  // afterwards.
  stopPresenceThread(p);
  DiscordRpc::shutdown();
}

DiscordPresenceOptions DiscordClient::presencePayload(
    const std::string& details, const std::optional<std::string>& state,
    const std::optional<std::string>& smallImageKey, bool hasStartTimestamp,
    std::optional<double> endTimestamp, std::int64_t nowMs) {
  double start = hasStartTimestamp ? static_cast<double>(nowMs) : 0.0;
  double end = endTimestamp.value_or(0.0);
  // Turns the duration into a point in time, still in milliseconds. With nowMs 10000, a start and
  // a duration of 90000, end is 100000, so the payload carries 10 and 100 seconds. Without a start
  // it carries 0 and 90. A zero or negative duration is not shifted.
  if (end > 0) end += start;

  DiscordPresenceOptions payload;
  payload.details = details;
  payload.state = state;
  payload.largeImageKey = largeImageKey;
  payload.largeImageText = largeImageText;
  payload.smallImageKey = smallImageKey;
  // 64-bit seconds: the times stay right after January 2038.
  payload.startTimestamp = hasStartTimestamp ? nowMs / 1000 : 0;
  payload.endTimestamp = wholeSeconds(end);
  return payload;
}

void DiscordClient::changePresence(const std::string& details,
                                   const std::optional<std::string>& state,
                                   const std::optional<std::string>& smallImageKey,
                                   bool hasStartTimestamp, std::optional<double> endTimestamp) {
  DiscordRpc::presence(presencePayload(details, state, smallImageKey, hasStartTimestamp,
                                       endTimestamp, nowMilliseconds()));
}

// Sends a first presence without state, small image or times, so there is something to show before
// a screen calls changePresence.
void DiscordClient::onReady() {
  DiscordPresenceOptions first;
  first.details = "In the Menus";
  first.largeImageKey = largeImageKey;
  first.largeImageText = largeImageText;
  DiscordRpc::presence(first);
}

void DiscordClient::onError(int code, const std::string& message) {
  trace("Error! ", code, " : ", message);
}

void DiscordClient::onDisconnected(int code, const std::string& message) {
  trace("Disconnected! ", code, " : ", message);
}
