#pragma once
// Whether play shows the song position bar (save key "songPosition").
#include "options/SwitchOption.h"

class SongPositionOption : public SwitchOption {
 public:
  SongPositionOption() : SwitchOption("songPosition", "Song Position on", "Song Position off") {}
};
