#pragma once
// Where the chart editor's Save writes: the desktop's save-file dialog
// (zenity or kdialog, started directly, never through a shell, when one is
// on the PATH), else a name prompt drawn in the game that saves into the
// working folder. The file is written atomically. A save ends in one of
// "complete", "cancel" or "ioError", reported once to the callback given
// to begin(). Tests script the user's choice.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "display/FlxSpriteGroup.h"

class FlxText;
class FlxUIInputText;

class ChartSaveDialog {
 public:
  struct Result {
    // "complete", "cancel" or "ioError".
    std::string event;
    std::filesystem::path file;
    std::string error;
  };
  using Callback = std::function<void(const Result&)>;
  // What the user chooses for a proposed name: a file, or none to cancel.
  using Script = std::function<std::optional<std::filesystem::path>(const std::string& proposed)>;

  // When set, begin() asks this instead of any dialog (tests).
  static Script script;
  // Skips the desktop dialogs, so the in-game prompt is used (tests).
  static bool promptOnly;
  // Where the prompt saves; none: the working folder.
  static std::optional<std::filesystem::path> promptFolder;
  static void resetStatics();

  // The name proposed for a title: lower case + ".json", a plain base name
  // (path separators and control characters become "-", no leading dot).
  static std::string proposedName(const std::string& title);
  // A name typed into the prompt is used as it is when it is a plain base
  // name; anything else is refused.
  static bool plainBaseName(const std::string& name);

  ChartSaveDialog();
  ~ChartSaveDialog();
  ChartSaveDialog(const ChartSaveDialog&) = delete;
  ChartSaveDialog& operator=(const ChartSaveDialog&) = delete;

  // The prompt, hidden until needed; the screen adds it above everything.
  const std::shared_ptr<FlxSpriteGroup>& prompt() const { return prompt_; }
  bool busy() const { return pending_.has_value(); }

  // Starts saving `text`; refused (false) while a save is in progress.
  bool begin(std::string text, const std::string& proposed, Callback done);
  // Follows a running dialog program and the prompt's keys; once a frame.
  void update();

 private:
  struct Pending {
    std::string text;
    std::string proposed;
    Callback done;
  };
  bool startProgram();
  void pollProgram();
  void openPrompt();
  void closePrompt();
  void promptEntered(const std::string& name);
  void finish(const std::optional<std::filesystem::path>& file);
  void end(Result result);

  std::optional<Pending> pending_;
  pid_t child_ = -1;
  int output_ = -1;
  std::string chosen_;
  std::shared_ptr<FlxSpriteGroup> prompt_;
  std::shared_ptr<FlxText> promptLabel_;
  std::shared_ptr<FlxUIInputText> promptField_;
};
