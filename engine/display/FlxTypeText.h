#pragma once
// Text that types itself one character at a time (and can erase itself
// again), with a typing sound per step. Word-wrapped text gets its line
// breaks fixed before typing so words do not jump between lines.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/FlxText.h"

class FlxSound;

class FlxTypeText : public FlxText {
 public:
  FlxTypeText(double x, double y, double fieldWidth, const std::string& text, int size = 8,
              bool embeddedFont = true);

  // Seconds per typed and per erased character.
  double delay = 0.05;
  double eraseDelay = 0.02;
  // Seconds shown in full before erasing, with autoErase.
  double waitTime = 1.0;
  bool autoErase = false;
  bool paused = false;
  std::string prefix;
  bool showCursor = false;
  std::string cursorCharacter = "|";
  double cursorBlinkSpeed = 0.5;
  // Keys that finish the typing (or the erasing) at once.
  std::vector<int> skipKeys;
  // One of these plays for every step; with finishSounds a sound still
  // playing is not restarted.
  std::vector<std::shared_ptr<FlxSound>> sounds;
  bool finishSounds = false;
  std::function<void()> completeCallback;
  std::function<void()> eraseCallback;

  void start(std::optional<double> delay = std::nullopt, bool forceRestart = false,
             bool autoErase = false, std::optional<std::vector<int>> skipKeys = std::nullopt,
             std::function<void()> callback = nullptr);
  void erase(std::optional<double> eraseDelay = std::nullopt, bool forceRestart = false,
             std::optional<std::vector<int>> skipKeys = std::nullopt,
             std::function<void()> callback = nullptr);
  // Clears what is shown and sets the text to type next.
  void resetText(const std::string& text);
  void skip();

  bool typing() const { return typing_; }
  bool erasing() const { return erasing_; }
  const std::string& finalText() const { return finalUtf8_; }

  void update(double elapsed) override;
  void destroy() override;

 private:
  void insertBreakLines();
  void onComplete();
  void onErased();
  void playTypingSound();

  std::u32string final_;
  std::string finalUtf8_;
  int length_ = 0;
  double timer_ = 0;
  double waitTimer_ = 0;
  double cursorTimer_ = 0;
  bool typing_ = false;
  bool erasing_ = false;
  bool waiting_ = false;
};
