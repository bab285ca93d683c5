/*
 * Reveals or removes a text one character at a time. start() and erase() choose the direction,
 * update() turns elapsed time into length_, the number of characters of final_ shown, and the
 * visible string is rebuilt from that. Reaching either end calls onComplete() or onErased(), and
 * automatic erasing passes through a waiting state between them. Counting is done on decoded text,
 * so a multi-byte character is never cut.
 */
#include "display/FlxTypeText.h"

#include <cmath>

#include "core/FlxG.h"
#include "sound/FlxSound.h"

FlxTypeText::FlxTypeText(double x_, double y_, double fieldWidth, const std::string& text, int size,
                         bool embedded)
    : FlxText(x_, y_, fieldWidth, "", size, embedded) {
  finalUtf8_ = text;
  final_ = decodeUtf8(text);
}

void FlxTypeText::start(std::optional<double> d, bool forceRestart, bool erase_,
                        std::optional<std::vector<int>> keys, std::function<void()> callback) {
  // Delay and keys left out keep their earlier values, but the callback is always replaced, so
  // leaving it out removes the old one.
  if (d) delay = *d;
  typing_ = true;
  erasing_ = false;
  paused = false;
  waiting_ = false;
  if (forceRestart) {
    setText("");
    length_ = 0;
  }
  autoErase = erase_;
  if (keys) skipKeys = *keys;
  completeCallback = std::move(callback);
  // Reads prefix, which must therefore be set before start().
  insertBreakLines();
}

void FlxTypeText::erase(std::optional<double> d, bool forceRestart,
                        std::optional<std::vector<int>> keys, std::function<void()> callback) {
  erasing_ = true;
  typing_ = false;
  paused = false;
  waiting_ = false;
  if (d) eraseDelay = *d;
  if (forceRestart) {
    length_ = static_cast<int>(final_.size());
    setText(finalUtf8_);
  }
  if (keys) skipKeys = *keys;
  eraseCallback = std::move(callback);
}

void FlxTypeText::resetText(const std::string& text) {
  setText("");
  finalUtf8_ = text;
  final_ = decodeUtf8(text);
  typing_ = erasing_ = waiting_ = paused = false;
  length_ = 0;
}

void FlxTypeText::insertBreakLines() {
  if (!getWordWrap() || getAutoSize()) return;
  TextLayout full = layoutText(style(), prefix + finalUtf8_);
  std::u32string joined;
  for (size_t i = 0; i < full.lines.size(); ++i) {
    if (i) joined += U'\n';
    joined += full.lines[i].chars;
  }
  std::u32string pre = decodeUtf8(prefix);
  // The prefix was laid out only to get the breaks right and is shown separately, so it is cut off
  // again. The min keeps substr from throwing when the prefix is longer than the joined text.
  final_ = joined.substr(std::min(pre.size(), joined.size()));
  finalUtf8_ = encodeUtf8(final_);
}

void FlxTypeText::skip() {
  if (erasing_ || waiting_) {
    length_ = 0;
    waiting_ = false;
  } else if (typing_) {
    // Only the count moves here; update() then shows the text and reports completion.
    length_ = static_cast<int>(final_.size());
  }
}

void FlxTypeText::playTypingSound() {
  if (sounds.empty()) return;
  if (!finishSounds)
    for (auto& s : sounds)
      if (s) s->stop();
  if (const auto* pick = FlxG::random.getObject(sounds))
    if (*pick) (*pick)->play(!finishSounds);
}

void FlxTypeText::update(double elapsed) {
  if (!skipKeys.empty() && FlxG::keys.anyJustPressed(skipKeys)) skip();
  if (waiting_ && !paused) {
    waitTimer_ -= elapsed;
    if (waitTimer_ <= 0) {
      waiting_ = false;
      erasing_ = true;
    }
  }
  int total = static_cast<int>(final_.size());
  if (!waiting_ && !paused) {
    if (length_ < total && typing_) timer_ += elapsed;
    if (length_ > 0 && erasing_) timer_ += elapsed;
  }
  bool stepped = false;
  // A slow frame can type several characters: with a delay of 0.05, a timer of 0.12 adds two and
  // keeps 0.02. The test for a positive delay also prevents dividing by zero.
  if (typing_ && timer_ >= delay && delay > 0) {
    length_ += static_cast<int>(timer_ / delay);
    timer_ = std::fmod(timer_, delay);
    stepped = true;
  }
  if (erasing_ && timer_ >= eraseDelay && eraseDelay > 0) {
    length_ -= static_cast<int>(timer_ / eraseDelay);
    timer_ = std::fmod(timer_, eraseDelay);
    stepped = true;
  }
  if (stepped) playTypingSound();
  length_ = std::clamp(length_, 0, total);

  std::string shown = prefix + encodeUtf8(final_.substr(0, static_cast<size_t>(length_)));
  if (showCursor) {
    cursorTimer_ += elapsed;
    double period = cursorBlinkSpeed > 0 ? cursorBlinkSpeed : 1;
    // At a blink speed of 0.5 the cursor shows for half a second, then hides for half a second.
    if (std::fmod(cursorTimer_, period * 2) < period) shown += cursorCharacter;
  }
  if (shown != getText()) {
    setText(shown);
    // onComplete() clears typing_, so a later cursor blink, which also changes the string, does
    // not report completion again.
    if (length_ >= total && typing_ && !waiting_ && !erasing_) onComplete();
    if (length_ == 0 && erasing_ && !typing_ && !waiting_) onErased();
  }
  FlxText::update(elapsed);
}

void FlxTypeText::onComplete() {
  timer_ = 0;
  typing_ = false;
  for (auto& s : sounds)
    if (s) s->stop();
  // Called through a copy, because the callback may call start(), which replaces completeCallback
  // while it is running.
  if (auto cb = completeCallback) cb();
  if (autoErase && waitTime <= 0) {
    erasing_ = true;
  } else if (autoErase) {
    waitTimer_ = waitTime;
    waiting_ = true;
  }
}

void FlxTypeText::onErased() {
  timer_ = 0;
  erasing_ = false;
  if (auto cb = eraseCallback) cb();
}

void FlxTypeText::destroy() {
  sounds.clear();
  completeCallback = nullptr;
  eraseCallback = nullptr;
  FlxText::destroy();
}
