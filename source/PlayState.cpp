/*
 * Gives the play parameters and hit counters storage and start values that outlive any single
 * play; SONG starts as an empty chart object.
 */
#include "PlayState.h"

Song PlayState::SONG;
bool PlayState::isStoryMode = false;
std::vector<std::string> PlayState::storyPlaylist;
int PlayState::storyWeek = 0;
int PlayState::storyDifficulty = 1;
int PlayState::campaignScore = 0;
std::string PlayState::curStage;

int PlayState::misses = 0;
int PlayState::shits = 0;
int PlayState::bads = 0;
int PlayState::goods = 0;

std::shared_ptr<Replay> PlayState::rep;
bool PlayState::loadRep = false;
