#pragma once
// The credits screen (a full screen, reached by a switch from the main
// menu): the city and the title slide in from the left, the nine
// contributors fade in with one of them highlighted. LEFT and RIGHT move
// the highlight, ACCEPT opens the highlighted contributor's page in the
// browser, SHIFT held shows the helpers instead, BACK returns to the menu.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "beat/MusicBeatState.h"
#include "display/FlxSprite.h"

class CreditsSubState : public MusicBeatState {
 public:
  CreditsSubState();

  struct Contributor {
    // The prefix of the contributor's frames in the highlight atlas.
    const char* name;
    // The page ACCEPT opens (set at build time, always https); empty: none.
    const char* link;
  };
  static constexpr int kContributorCount = 9;
  static const std::array<Contributor, kContributorCount> contributors;

  int curSelected = 2;
  // The highlight animation of each contributor index.
  std::vector<std::string> personShit;
  std::shared_ptr<FlxSprite> bg;
  std::shared_ptr<FlxSprite> unselected;
  std::shared_ptr<FlxSprite> credits;
  std::shared_ptr<FlxSprite> daHelpers;
  std::shared_ptr<FlxSprite> selection;
  // BACK was taken; it acts once.
  bool movedBack = false;

  void create() override;
  void update(double elapsed) override;
  void changeSelection(int step = 0);

 private:
  std::shared_ptr<FlxSprite> addImage(const std::string& key, double x, double y);
  void openPage() const;
};
