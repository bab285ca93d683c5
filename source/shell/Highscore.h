#pragma once
// The best score of every song and week per difficulty, kept in the save
// slot under "songScores" and written to disk at every change. Songs and
// weeks share one map: "<song>[-easy|-hard]", "week<N>[-easy|-hard]".
#include <map>
#include <string>

class Highscore {
 public:
  static std::map<std::string, int> songScores;
  static void resetStatics();

  // The score key of a song at a difficulty (0 easy, 2 hard, else normal).
  static std::string formatSong(const std::string& song, int difficulty);
  // Stores the score, writes the map into the save slot and flushes it.
  static void setScore(const std::string& key, int score);
  // The stored score; a missing key is stored as 0 first.
  static int getScore(const std::string& song, int difficulty);
  static int getWeekScore(int week, int difficulty);
  // Keeps the better score (the first one whatever it is) and posts it to
  // the online boards; neither happens with bot play on.
  static void saveScore(const std::string& song, int score = 0, int difficulty = 0);
  static void saveWeekScore(int week = 1, int score = 0, int difficulty = 0);
  // Takes over the map stored in the save slot, if there is one.
  static void load();

 private:
  static bool botPlay();
  static void keepBetter(const std::string& key, int score);
};
