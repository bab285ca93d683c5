/*
 * Adds a centred message to a given screen and starts PlayState on BACK or ACCEPT. build hooks up
 * no input, so the screen has to call checkReturn itself, from its own update for instance.
 */
#include "editor/EditorPlaceholder.h"

#include "controls/Controls.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "play/PlayState.h"
#include "shell/Paths.h"

void EditorPlaceholder::build(FlxState& screen, const std::string& title) {
  auto text = std::make_shared<FlxText>(
      0, 0, 0, title + " - not in this build\nBACK or ACCEPT: play again", 24);
  text->setFormat(Paths::font("vcr.ttf"), 24, 0xFFFFFFFF, "center");
  text->screenCenter();
  screen.add(text);
}

void EditorPlaceholder::checkReturn(const Controls& controls) {
  if (controls.getBACK() || controls.getACCEPT()) FlxG::switchState(std::make_shared<PlayState>());
}
