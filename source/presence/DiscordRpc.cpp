/*
 * Translates between the game's option structs and the presence library's own types, and forwards
 * each call to one shared client. It keeps no state besides that client.
 */
#include "presence/DiscordRpc.h"

presence::PresenceClient& DiscordRpc::library() {
  // Built on the first call, whichever thread makes it; the language guarantees a single
  // initialization.
  static presence::PresenceClient client;
  return client;
}

void DiscordRpc::start(DiscordRpcOptions options) {
  presence::PresenceHandlers handlers;
  // The lambda drops the argument the library passes. It is set just for a non-empty handler,
  // because calling an empty std::function throws.
  if (options.onReady) handlers.ready = [ready = options.onReady](const auto&) { ready(); };
  handlers.errored = std::move(options.onError);
  handlers.disconnected = std::move(options.onDisconnected);
  library().initialize(std::move(options.clientID), std::move(handlers),
                       std::move(options.connection));
}

presence::RichPresence DiscordRpc::toRecord(const DiscordPresenceOptions& payload) {
  presence::RichPresence record;
  record.details = payload.details;
  record.state = payload.state.value_or("");
  record.largeImageKey = payload.largeImageKey;
  record.largeImageText = payload.largeImageText;
  record.smallImageKey = payload.smallImageKey.value_or("");
  record.startTimestamp = payload.startTimestamp;
  record.endTimestamp = payload.endTimestamp;
  return record;
}

void DiscordRpc::presence(const DiscordPresenceOptions& payload) {
  library().updatePresence(toRecord(payload));
}

void DiscordRpc::process() {
  library().runCallbacks();
}

void DiscordRpc::shutdown() {
  library().shutdown();
}
