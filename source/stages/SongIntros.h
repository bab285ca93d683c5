#pragma once
// The story songs that open with a scene of their own before the countdown
// or the dialogue ("idol", "lilies", "brambles" and "frost-fright").
// PlayState::schoolIntro, the pixel week's curtain, is defined with them.
#include <string>

class PlayState;

class SongIntros {
 public:
  // Starts the intro of a song (its lower-cased title); false when it has none.
  static bool start(PlayState& play, const std::string& song);
};
