/*
 * Holds the scores in memory and mirrors them into the save slot at each change. A finished song
 * or week passes the bot play check, is posted online and then replaces the stored score only if
 * it is better. The slot has to be bound and load() run before scores are looked up: a lookup of a
 * missing key stores 0, which would overwrite a saved score not yet loaded.
 */
#include "shell/Highscore.h"

#include "base/Log.h"
#include "core/FlxG.h"
#include "online/NGio.h"
#include "util/JsonValue.h"

std::map<std::string, int> Highscore::songScores;

void Highscore::resetStatics() {
  songScores.clear();
}

namespace {
constexpr const char* kSaveKey = "songScores";

std::string weekKey(int week) {
  return "week" + std::to_string(week);
}
}  // namespace

std::string Highscore::formatSong(const std::string& song, int difficulty) {
  if (difficulty == 0) return song + "-easy";
  if (difficulty == 2) return song + "-hard";
  return song;
}

void Highscore::setScore(const std::string& key, int score) {
  songScores[key] = score;
  // Members this map does not hold (none that the game writes) stay.
  auto& stored = FlxG::save.data[kSaveKey];
  // An absent or malformed entry becomes an empty object, since the members below can only be
  // assigned to an object.
  if (!stored.is_object()) stored = vexa::json::Value::object();
  for (const auto& [k, v] : songScores) stored[k] = v;
  FlxG::save.flush();
}

int Highscore::getScore(const std::string& song, int difficulty) {
  const std::string key = formatSong(song, difficulty);
  if (!songScores.contains(key)) setScore(key, 0);
  return songScores[key];
}

int Highscore::getWeekScore(int week, int difficulty) {
  // Week 3 on hard is looked up under "week3-hard".
  return getScore(weekKey(week), difficulty);
}

bool Highscore::botPlay() {
  if (!vexa::json::getBool(FlxG::save.data, "botplay")) return false;
  trace("BotPlay detected. Score saving is disabled.");
  return true;
}

void Highscore::keepBetter(const std::string& key, int score) {
  auto it = songScores.find(key);
  // An equal score changes nothing, which spares a flush to disk.
  if (it == songScores.end() || score > it->second) setScore(key, score);
}

void Highscore::saveScore(const std::string& song, int score, int difficulty) {
  if (botPlay()) return;
  // Posted whether or not the score beats the stored one.
  NGio::postScore(score, song);
  keepBetter(formatSong(song, difficulty), score);
}

void Highscore::saveWeekScore(int week, int score, int difficulty) {
  if (botPlay()) return;
  NGio::postScore(score, "Week " + std::to_string(week));
  keepBetter(formatSong(weekKey(week), difficulty), score);
}

void Highscore::load() {
  const auto& stored = vexa::json::member(FlxG::save.data, kSaveKey);
  if (stored.is_null()) return;
  if (!stored.is_object()) {
    trace("the saved scores are not a map of scores; keeping none");
    return;
  }
  // Filled aside and moved in at the end, so scores held before are replaced as a whole, not
  // merged. Entries that are not numbers are left out.
  std::map<std::string, int> loaded;
  for (const auto& [key, value] : stored.items()) {
    if (value.is_number()) loaded[key] = vexa::json::toInt(value);
  }
  songScores = std::move(loaded);
}
