#include "StaticResets.h"

#include "beat/Conductor.h"
#include "beat/MusicBeatState.h"
#include "controls/PlayerSettings.h"
#include "core/StaticResets.h"
#include "editor/ChartSaveDialog.h"
#include "editor/ChartingState.h"
#include "menus/FreeplayState.h"
#include "menus/MainMenuState.h"
#include "menus/StoryMenuState.h"
#include "menus/TitleState.h"
#include "online/NG.h"
#include "online/NGio.h"
#include "options/OptionsMenu.h"
#include "play/PlayState.h"
#include "presence/Discord.h"
#include "script/ModchartState.h"
#include "script/ScriptWindow.h"
#include "shell/ApplicationMain.h"
#include "shell/Highscore.h"
#include "shell/Init.h"
#include "shell/Main.h"
#include "shell/Paths.h"
#include "shell/StateOrigin.h"
#include "video/MP4Handler.h"

// A class that gets statics adds its reset here, one line.
void resetGameStatics() {
  DiscordClient::shutdown();
  MP4Handler::resetStatics();
  online::NG::resetStatics();
  NGio::resetStatics();
  ModchartState::resetStatics();
  ScriptWindow::resetStatics();
  PlayState::resetStatics();
  Conductor::resetStatics();
  MusicBeatState::resetStatics();
  StoryMenuState::resetStatics();
  FreeplayState::resetStatics();
  MainMenuState::resetStatics();
  OptionsMenu::resetStatics();
  TitleState::resetStatics();
  PlayerSettings::reset();
  Init::resetStatics();
  Main::resetStatics();
  ManifestResources::resetStatics();
  Highscore::resetStatics();
  Paths::resetStatics();
  StateOrigin::resetStatics();
  ChartingState::resetStatics();
  ChartSaveDialog::resetStatics();
}

// Compiled into every program that links the game (not into the game's
// library, whose unreferenced parts the linker would leave out), so the
// test host always finds the list.
namespace {
const bool registered = (vexa::addStaticResets(&resetGameStatics), true);
}  // namespace
