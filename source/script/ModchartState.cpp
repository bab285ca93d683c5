#include "script/ModchartState.h"

#include "base/Log.h"
#include "play/PlayState.h"
#include "shell/Paths.h"

std::shared_ptr<ModchartState> ModchartState::createModchartState() {
  trace("Scripting is not available in this build; ",
        Paths::lua(Paths::songFolder(PlayState::SONG.song()) + "/modchart"),
        " is not run and the song plays without it.");
  return nullptr;
}

std::string ModchartState::executeState(const std::string&, const std::vector<Value>&) {
  return "";
}

void ModchartState::setVar(const std::string&, double) {}

double ModchartState::getVar(const std::string&, const std::string&) const {
  return 0;
}

void ModchartState::die() {}
