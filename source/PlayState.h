#pragma once
// The play screen's statics: the parameters of the next or current play.
#include <memory>
#include <string>
#include <vector>

#include "Song.h"

class Replay;

class PlayState {
 public:
  static Song SONG;
  static bool isStoryMode;
  static std::vector<std::string> storyPlaylist;
  static int storyWeek;
  static int storyDifficulty;
  static int campaignScore;
  static std::string curStage;
  static constexpr double daPixelZoom = 6;

  static int misses;
  static int shits;
  static int bads;
  static int goods;

  static std::shared_ptr<Replay> rep;
  static bool loadRep;
};
