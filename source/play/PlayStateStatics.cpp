/*
 * Holds the play data that outlives a single play screen, and the one function that clears it. A
 * value left by one play is still there for the next unless something overwrites it, which is how
 * songOffset survives a restart. resetStatics returns every static defined here to its starting
 * value, so a new one needs both a definition and a line there.
 */
#include "play/PlayState.h"

// The play statics live apart from the screen so that tools built from
// the chart and replay loaders alone (the fuzz targets) can link them.
Song PlayState::SONG;
bool PlayState::isStoryMode = false;
int PlayState::storyWeek = 0;
int PlayState::storyDifficulty = 1;
std::vector<std::string> PlayState::storyPlaylist;
int PlayState::campaignScore = 0;
bool PlayState::loadRep = false;
std::shared_ptr<Replay> PlayState::rep;
bool PlayState::offsetTesting = false;
double PlayState::songOffset = 0;

// Weak, so that this pointer does not itself keep a finished play alive.
std::weak_ptr<PlayState> PlayState::instance;
std::string PlayState::curStage;
std::shared_ptr<Boyfriend> PlayState::boyfriend;
std::shared_ptr<Character> PlayState::dad;
std::shared_ptr<Character> PlayState::gf;
std::shared_ptr<PlayState::SpriteGroup> PlayState::strumLineNotes;
std::shared_ptr<PlayState::SpriteGroup> PlayState::playerStrums;
std::shared_ptr<PlayState::SpriteGroup> PlayState::cpuStrums;
std::shared_ptr<FlxSprite> PlayState::songPosBG;
std::shared_ptr<FlxBar> PlayState::songPosBar;
std::shared_ptr<FlxObject> PlayState::prevCamFollow;
std::shared_ptr<ModchartState> PlayState::luaModchart;

// The judgement table in the scoring code keeps the addresses of the first four counters, so they
// must remain static ints.
int PlayState::sicks = 0;
int PlayState::goods = 0;
int PlayState::bads = 0;
int PlayState::shits = 0;
int PlayState::misses = 0;
bool PlayState::theFunne = true;

void PlayState::resetStatics() {
  SONG = Song();
  isStoryMode = false;
  storyWeek = 0;
  storyDifficulty = 1;
  storyPlaylist.clear();
  campaignScore = 0;
  loadRep = false;
  rep = nullptr;
  offsetTesting = false;
  songOffset = 0;
  instance.reset();
  curStage.clear();
  boyfriend = nullptr;
  dad = nullptr;
  gf = nullptr;
  strumLineNotes = nullptr;
  playerStrums = nullptr;
  cpuStrums = nullptr;
  songPosBG = nullptr;
  songPosBar = nullptr;
  prevCamFollow = nullptr;
  luaModchart = nullptr;
  sicks = 0;
  goods = 0;
  bads = 0;
  shits = 0;
  misses = 0;
  theFunne = true;
}
