/*
 * Carries one save at a time from a request to a reported result. begin() parks the text and
 * callback in pending_, then the choice of file comes from the script, a spawned dialog program or
 * the in-game prompt. While a dialog program runs, update() has to be called regularly: it
 * collects the program's output and exit code, and falls back to the prompt when there is no
 * usable answer. All routes meet in finish(), which writes the file, and end(), which frees
 * pending_ and calls back.
 */
#include "editor/ChartSaveDialog.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "base/Log.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "display/FlxSpriteGroup.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "ui/FlxUIInputText.h"
#include "util/AtomicFile.h"
#include "util/StringUtil.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int kPromptWidth = 520;
constexpr int kPromptHeight = 70;
const char* const kPromptText = "Save chart as (ENTER saves, ESCAPE cancels):";

// The first of the names found as a program on the PATH.
std::optional<fs::path> findProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string all = path;
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(':', start);
    if (end == std::string::npos) end = all.size();
    std::string dir = all.substr(start, end - start);
    // Only absolute entries count, so an empty or relative PATH entry, which would be looked up
    // from the working folder, never supplies the program.
    if (!dir.empty() && dir.front() == '/') {
      fs::path candidate = fs::path(dir) / name;
      if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

}  // namespace

ChartSaveDialog::Script ChartSaveDialog::script;
bool ChartSaveDialog::promptOnly = false;
std::optional<fs::path> ChartSaveDialog::promptFolder;

void ChartSaveDialog::resetStatics() {
  script = nullptr;
  promptOnly = false;
  promptFolder.reset();
}

// "A/B" gives "a-b.json"; a title that is empty or only dots gives "chart.json".
std::string ChartSaveDialog::proposedName(const std::string& title) {
  std::string name = vexa::toLowerCase(title);
  for (char& c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '-';
  while (!name.empty() && name.front() == '.') name.erase(name.begin());
  if (name.empty()) name = "chart";
  return name + ".json";
}

bool ChartSaveDialog::plainBaseName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  return true;
}

ChartSaveDialog::ChartSaveDialog() {
  prompt_ = std::make_shared<FlxSpriteGroup>();
  auto back = std::make_shared<FlxSprite>();
  back->makeGraphic(kPromptWidth, kPromptHeight, 0xE0000000);
  promptLabel_ = std::make_shared<FlxText>(10, 8, kPromptWidth - 20, kPromptText, 16);
  promptField_ = std::make_shared<FlxUIInputText>(10, 38, kPromptWidth - 20, "", 16);
  promptField_->callback = [this](const std::string& text, const std::string& action) {
    if (action == "enter") promptEntered(text);
  };
  prompt_->add(back);
  prompt_->add(promptLabel_);
  prompt_->add(promptField_);
  prompt_->scrollFactor.set(0, 0);
  prompt_->screenCenter();
  prompt_->visible = false;
  prompt_->active = false;
}

// Dropping the dialog during a save ends the program and waits for it, so no zombie process stays
// behind; the callback is not called.
ChartSaveDialog::~ChartSaveDialog() {
  if (output_ >= 0) ::close(output_);
  if (child_ > 0) {
    ::kill(child_, SIGTERM);
    ::waitpid(child_, nullptr, 0);
  }
}

bool ChartSaveDialog::begin(std::string text, const std::string& proposed, Callback done) {
  if (busy()) return false;
  // Set before any route starts, since startProgram(), openPrompt() and finish() all read it.
  pending_ = Pending{std::move(text), proposed, std::move(done)};
  if (script) {
    finish(script(proposed));
    return true;
  }
  if (promptOnly || !startProgram()) openPrompt();
  return true;
}

bool ChartSaveDialog::startProgram() {
  // The proposed name goes in a fixed argument place, as an absolute path
  // or after an option's "=", so no title reads as an option.
  const fs::path suggestion = fs::current_path() / pending_->proposed;
  std::vector<std::string> args;
  std::optional<fs::path> program = findProgram("zenity");
  if (program) {
    args = {"zenity", "--file-selection", "--save", "--confirm-overwrite",
            "--filename=" + suggestion.string()};
  } else if ((program = findProgram("kdialog"))) {
    args = {"kdialog", "--getsavefilename", suggestion.string(), "*.json"};
  } else {
    return false;
  }
  int pipeEnds[2];
  // Close-on-exec keeps both pipe ends out of the program; the copy made as descriptor 1 below
  // does not carry the flag, so its standard output stays connected.
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
  std::vector<char*> argv;
  // These pointers reach into the strings of args, so args must stay unchanged until the spawn has
  // returned.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, program->c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (error != 0) {
    ::close(pipeEnds[0]);
    trace("The save dialog ", program->string(), " could not start: ", std::strerror(error));
    return false;
  }
  ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
  child_ = pid;
  output_ = pipeEnds[0];
  chosen_.clear();
  return true;
}

void ChartSaveDialog::update() {
  if (child_ > 0) pollProgram();
  // A press beside the field takes its focus away; the prompt keeps it, so
  // the typed name and ENTER still reach it.
  if (prompt_->visible && !promptField_->hasFocus()) promptField_->setHasFocus(true);
  if (prompt_->visible && FlxG::keys.justPressed(FlxKey::ESCAPE)) {
    closePrompt();
    finish(std::nullopt);
  }
}

void ChartSaveDialog::pollProgram() {
  char buffer[4096];
  // The pipe does not block: the loop ends when nothing more is waiting or the other end is
  // closed, so a frame does not stall on an open dialog.
  for (;;) {
    ssize_t n = ::read(output_, buffer, sizeof buffer);
    if (n > 0) {
      chosen_.append(buffer, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    break;
  }
  int status = 0;
  if (::waitpid(child_, &status, WNOHANG) != child_) return;
  // Clearing both before finish() lets the callback start another save, and keeps the destructor
  // from signalling a process that has already been reaped.
  child_ = -1;
  ::close(output_);
  output_ = -1;
  // An end by a signal counts as -1 and so leads to the prompt, as does code 0 with no file name.
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::string file = vexa::trim(chosen_);
  if (code == 0 && !file.empty()) {
    finish(fs::path(file));
  } else if (code == 1) {
    finish(std::nullopt);
  } else {
    // The program could not show a dialog (no display): ask in the game.
    trace("The save dialog ended with code ", code, "; asking for a name in the game");
    openPrompt();
  }
}

void ChartSaveDialog::openPrompt() {
  promptLabel_->setText(kPromptText);
  promptField_->setText(pending_->proposed);
  promptField_->setCaretIndex(static_cast<int>(pending_->proposed.size()));
  prompt_->visible = true;
  prompt_->active = true;
  promptField_->setHasFocus(true);
}

void ChartSaveDialog::closePrompt() {
  promptField_->setHasFocus(false);
  prompt_->visible = false;
  prompt_->active = false;
}

void ChartSaveDialog::promptEntered(const std::string& typed) {
  const std::string name = vexa::trim(typed);
  // A refused name leaves the prompt open and the save pending, so the user can correct it.
  if (!plainBaseName(name)) {
    promptLabel_->setText("Type a file name without folders:");
    return;
  }
  // Closed first, because the callback run by finish() may begin another save that opens the
  // prompt again.
  closePrompt();
  finish(promptFolder.value_or(fs::current_path()) / name);
}

void ChartSaveDialog::finish(const std::optional<fs::path>& file) {
  if (!file) {
    end({"cancel", {}, {}});
    return;
  }
  // A relative choice is resolved against the working folder here, so the result carries an
  // absolute path.
  const fs::path target = file->is_absolute() ? *file : fs::current_path() / *file;
  std::string error = vexa::writeFileAtomically(target, pending_->text);
  if (error.empty())
    end({"complete", target, {}});
  else
    end({"ioError", target, error});
}

void ChartSaveDialog::end(Result result) {
  // The callback is moved out and pending_ emptied before the call, so busy() is already false and
  // begin() is accepted from inside it.
  Callback done = std::move(pending_->done);
  pending_.reset();
  if (done) done(result);
}
