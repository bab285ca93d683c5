#pragma once
// A full screen that is not built yet: it says so (ComingScreenNotice), and
// BACK or ACCEPT returns to a new options screen.
#include <string>

#include "beat/MusicBeatState.h"

class ComingScreen : public MusicBeatState {
 public:
  explicit ComingScreen(std::string title) : title(std::move(title)) {}

  const std::string title;

  void create() override;
  void update(double elapsed) override;
};
