/*
 * Turns the service's JSON answers into login state, medals and scoreboards. Each request attaches
 * a data handler to a call and sends it; the handler holds the core weakly, so an answer that
 * arrives after the core is gone does nothing. Session answers go through readSession(), lists
 * through requestList(). The core must be owned by a shared_ptr before a request is made, because
 * weakSelf() depends on it.
 */
#include "online/NG.h"

namespace online {
namespace {

using Json = Call::Json;

// A missing key or a non-object gives a shared null value, so lookups can be chained without
// checks. Otherwise the reference points into the object and lives no longer than it does.
const Json& member(const Json& object, const char* key) {
  static const Json none;
  if (!object.is_object()) return none;
  auto it = object.find(key);
  return it == object.end() ? none : *it;
}

const Json& answerData(const Json& answer) {
  return member(member(answer, "result"), "data");
}

int intMember(const Json& object, const char* key) {
  const Json& value = member(object, key);
  return value.is_number_integer() ? value.get<int>() : 0;
}

std::string textMember(const Json& object, const char* key) {
  const Json& value = member(object, key);
  return value.is_string() ? value.get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<NG> NG::core;

void NG::resetStatics() {
  core = nullptr;
}

void NG::create(const std::string& appId, const OnlineSettings& settings) {
  core = std::make_shared<NG>(appId, std::nullopt, false, settings);
}

void NG::createAndCheckSession(const std::string& appId, bool debug,
                               std::optional<std::string> sessionId,
                               const OnlineSettings& settings) {
  core = std::make_shared<NG>(appId, std::move(sessionId), debug, settings);
  // Sent after construction because weakSelf() can't work inside the constructor.
  if (core->hasSession()) core->sendSessionCall(core->calls.app.checkSession(), nullptr);
}

bool NG::hasSession() const {
  return sessionId && !sessionId->empty();
}

// A stored session id is checked again instead of replaced, so calling this after the user has
// logged in on the passport page completes the same session.
void NG::requestLogin(std::function<void()> onSuccess) {
  sendSessionCall(hasSession() ? calls.app.checkSession() : calls.app.startSession(),
                  std::move(onSuccess));
}

void NG::sendSessionCall(const std::shared_ptr<Call>& call, std::function<void()> onSuccess) {
  attemptingLogin = true;
  call->addDataHandler([self = weakSelf(), onSuccess = std::move(onSuccess)](const Json& answer) {
        if (auto ng = self.lock()) ng->readSession(answer, onSuccess);
      })
      .send();
}

// Handles three outcomes: no usable session, a session still without a user, and a finished login.
void NG::readSession(const Json& answer, const std::function<void()>& onSuccess) {
  const Json& session = member(answerData(answer), "session");
  const Json& id = member(session, "id");
  const Json& who = member(session, "user");
  const Json& passport = member(session, "passport_url");
  if (id.is_string()) sessionId = id.get<std::string>();
  if (passport.is_string()) passportUrl = passport.get<std::string>();
  if (member(session, "expired") == true || !id.is_string()) {
    // The session is gone: a new login starts a new one.
    sessionId.reset();
    attemptingLogin = false;
    return;
  }
  // attemptingLogin stays true and the id is kept, so the next requestLogin() checks this session.
  // onSuccess is not run for this answer.
  if (!who.is_object()) return;  // still waiting for the user to log in

  user = NGUser{intMember(who, "id"), textMember(who, "name")};
  passportUrl.reset();
  attemptingLogin = false;
  // The user is set and the attempt closed before listeners run, so they see a finished login;
  // onSuccess follows them.
  onLogin.dispatch();
  if (onSuccess) onSuccess();
}

void NG::requestMedals(std::function<void()> onSuccess) {
  requestList(
      calls.medal.getList(), "medals",
      [](NG& ng, const Json& entry) {
        int id = intMember(entry, "id");
        // Fresh objects replace the old ones, and if an id occurs twice the later entry wins.
        ng.medals[id] = std::make_shared<Medal>(ng.weak_from_this(), id, textMember(entry, "name"),
                                                member(entry, "unlocked") == true);
      },
      [](NG& ng) { ng.medals.clear(); }, std::move(onSuccess));
}

void NG::requestScoreBoards(std::function<void()> onSuccess) {
  requestList(
      calls.scoreBoard.getBoards(), "scoreboards",
      [](NG& ng, const Json& entry) {
        int id = intMember(entry, "id");
        ng.scoreBoards[id] =
            std::make_shared<ScoreBoard>(ng.weak_from_this(), id, textMember(entry, "name"));
      },
      [](NG& ng) { ng.scoreBoards.clear(); }, std::move(onSuccess));
}

void NG::requestList(const std::shared_ptr<Call>& call, const char* listName, ListEntry add,
                     std::function<void(NG&)> clear, std::function<void()> onSuccess) {
  // Captured by value because the answer comes after this method has returned. listName is just a
  // pointer, so callers must pass text that outlives the call, such as a literal.
  call->addDataHandler([self = weakSelf(), listName, add, clear, onSuccess](const Json& answer) {
        auto ng = self.lock();
        if (!ng) return;
        // The old entries go even when the answer holds no such list; onSuccess still runs then,
        // with an empty map.
        clear(*ng);
        const Json& list = member(answerData(answer), listName);
        if (list.is_array())
          for (const Json& entry : list)
            if (member(entry, "id").is_number_integer()) add(*ng, entry);
        if (onSuccess) onSuccess();
      })
      .send();
}

}  // namespace online
