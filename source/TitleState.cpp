/*
 * Builds the title text across the full screen width and adds it before the base create runs.
 */
#include "TitleState.h"

#include "ApplicationMain.h"
#include "Paths.h"
#include "core/FlxG.h"
#include "display/FlxText.h"

void TitleState::create() {
  titleText = std::make_shared<FlxText>(0, 0, FlxG::width, ApplicationMain::title, 48);
  titleText->setFormat(Paths::font("vcr.ttf"), 48, 0xFFFFFFFF, FlxTextAlign::CENTER,
                       FlxTextBorderStyle::OUTLINE, 0xFF000000);
  // Centred after the format is set, because font and size determine the text's height.
  titleText->screenCenter();
  add(titleText);
  MusicBeatState::create();
}
