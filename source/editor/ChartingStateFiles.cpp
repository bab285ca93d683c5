// The chart editor's files: Save through the save dialog, the autosave in
// the editor's own save slot, and loading a chart back (from the autosave
// or the song's chart file) into a fresh editor.
#include <exception>

#include "base/Log.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "editor/ChartingState.h"
#include "play/PlayState.h"
#include "shell/LoadingState.h"
#include "shell/Paths.h"
#include "util/JsonText.h"

namespace {
// Starting value of messageTime_ for each new message.
constexpr double kMessageSeconds = 4;
}

// Serves both as the saved text and as the value compared with autosaved_. The ordered JSON type
// keeps keys in their order, so an unchanged chart gives the same text again.
std::string ChartingState::chartText() const {
  nlohmann::ordered_json file = nlohmann::ordered_json::object();
  file["song"] = editor_->song().data;
  return vexa::toCompactJson(file);
}

void ChartingState::showMessage(const std::string& text) {
  message_->setText(text);
  message_->visible = true;
  messageTime_ = kMessageSeconds;
}

// The dialog gets the text as it is now, so edits made while it is open are not in the file.
// Events other than the two below leave the message line alone.
void ChartingState::saveLevel() {
  saveDialog.begin(chartText(), ChartSaveDialog::proposedName(song().song()),
                   [this](const ChartSaveDialog::Result& result) {
                     if (result.event == "complete") {
                       showMessage("Saved " + result.file.string());
                     } else if (result.event == "ioError") {
                       trace("The chart could not be saved: ", result.error);
                       showMessage("Could not save the chart: " + result.error);
                     }
                   });
}

void ChartingState::autosaveSong() {
  std::string text = chartText();
  editorSave.data[AUTOSAVE_KEY] = text;
  if (!editorSave.flush()) trace("The autosave could not be written: ", editorSave.lastError);
  // Moved only after the slot has taken its copy; the wait restarts with each write.
  autosaved_ = std::move(text);
  autosaveWait_ = 0;
}

void ChartingState::autosaveIfChanged() {
  if (chartText() != autosaved_) autosaveSong();
}

bool ChartingState::adoptChart(const std::string& what, const std::function<Song()>& load) {
  try {
    // Loaded into a local first, so a loader that throws leaves the chart being edited untouched.
    Song loaded = load();
    PlayState::SONG = std::move(loaded);
  } catch (const std::exception& e) {
    trace("Could not load ", what, ": ", e.what());
    showMessage("Could not load " + what + ": " + e.what());
    return false;
  }
  restart();
  return true;
}

void ChartingState::restart() {
  // Set before the switch so that the frame stops changing a chart that now belongs to the next
  // editor.
  leaving_ = true;
  FlxG::switchState(LoadingState::getNextState(std::make_shared<ChartingState>(), false));
}

void ChartingState::loadAutosave() {
  autosaveIfChanged();
  adoptChart("the autosave", [this] {
    const auto& saved = editorSave.data[AUTOSAVE_KEY];
    // Thrown so that adoptChart reports it like a failed parse.
    if (!saved.is_string()) throw ChartError("there is no autosave");
    return Song::parseJSONshit(saved.get<std::string>());
  });
}

void ChartingState::loadJson(const std::string& name) {
  // Writes unsaved edits to the slot before the file's chart replaces them.
  autosaveIfChanged();
  const std::string folder = Paths::songFolder(name);
  // Capturing folder by reference works because adoptChart runs the loader before it returns.
  adoptChart("the chart of " + name, [&folder] {
    if (folder.empty()) throw ChartError("the title names no chart file");
    return Song::loadFromJson(folder, folder);
  });
}
