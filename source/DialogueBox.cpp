/*
 * Shows dialogue lines one at a time in a box and ends when they run out or the player skips.
 * update drives it all: its first call shows the first line, later key presses advance or skip,
 * and showLine drops the lines that need no key press. The front of dialogueList is the line on
 * screen. Ending takes two steps, a flag set in one update and endDialogue in the next.
 */
#include "DialogueBox.h"

#include "Paths.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "sound/FlxSound.h"
#include "util/StringUtil.h"

namespace {
constexpr int kBoxWidth = 1100;
constexpr int kBoxHeight = 180;
constexpr double kBoxY = 500;
constexpr int kTextMargin = 30;
constexpr int kTextSize = 32;
}  // namespace

DialogueBox::DialogueBox(bool, std::vector<std::string> lines)
    : FlxSpriteGroup(0, 0), dialogueList(std::move(lines)) {
  box_ = std::make_shared<FlxSprite>((FlxG::width - kBoxWidth) / 2.0, kBoxY);
  box_->makeGraphic(kBoxWidth, kBoxHeight, 0xCC000000);
  add(box_);
  text_ = std::make_shared<FlxText>(box_->x + kTextMargin, box_->y + kTextMargin,
                                    kBoxWidth - 2 * kTextMargin, "", kTextSize);
  text_->setFormat(Paths::font("vcr.ttf"), kTextSize, 0xFFFFFFFF, "left");
  add(text_);
}

// Skips three colons and keeps the rest, so ":dad:normal:Wait: what" gives "Wait: what". A line
// with fewer than three is shown whole.
std::string DialogueBox::lineText(const std::string& line) {
  // ":speaker:expression:text"; the text may hold colons of its own.
  size_t from = 0;
  for (int colon = 0; colon < 3; ++colon) {
    const size_t at = line.find(':', from);
    if (at == std::string::npos) return vexa::trim(line);
    from = at + 1;
  }
  return vexa::trim(line.substr(from));
}

// Tells whether a line is passed over without waiting for a key. The word between the first two
// colons decides: ":bg:x" is passed over, a line with no colon is shown, and an effect line waits
// only when its argument is "hidden".
bool DialogueBox::isRunAtOnce(const std::string& line) {
  const std::string trimmed = vexa::trim(line);
  if (trimmed.empty()) return true;
  const size_t first = trimmed.find(':');
  if (first == std::string::npos) return false;
  const size_t second = trimmed.find(':', first + 1);
  const std::string word = trimmed.substr(
      first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  if (word == "bg" || word == "sound" || word == "music") return true;
  if (word != "effect") return false;
  const size_t third = second == std::string::npos ? second : trimmed.find(':', second + 1);
  const std::string argument =
      second == std::string::npos
          ? ""
          : trimmed.substr(second + 1,
                           third == std::string::npos ? std::string::npos : third - second - 1);
  return argument != "hidden";
}

void DialogueBox::showLine() {
  while (!dialogueList.empty() && isRunAtOnce(dialogueList.front()))
    dialogueList.erase(dialogueList.begin());
  text_->setText(dialogueList.empty() ? "" : lineText(dialogueList.front()));
  if (dialogueList.empty()) isEnding_ = endNextFrame_ = true;
}

void DialogueBox::endDialogue() {
  isEnding_ = true;
  if (finishThing) finishThing();
  kill();
  if (FlxG::sound.music) FlxG::sound.music->stop();
}

void DialogueBox::update(double elapsed) {
  // The flag is cleared first so that endDialogue runs once; isEnding_ stays set and keeps later
  // key presses out.
  if (endNextFrame_) {
    endNextFrame_ = false;
    endDialogue();
    return;
  }
  if (!dialogueStarted_) {
    dialogueStarted_ = true;
    showLine();
  } else if (!isEnding_ && FlxG::keys.justPressed(FlxKey::SPACE)) {
    // Space is tested before the any-key branch so that it skips the remaining dialogue instead of
    // advancing one line.
    isEnding_ = endNextFrame_ = true;
  } else if (!isEnding_ && FlxG::keys.justPressed(FlxKey::ANY)) {
    // The list has a front here, because showLine sets isEnding_ as soon as it runs out and that
    // closes this branch.
    dialogueList.erase(dialogueList.begin());
    showLine();
  }
  FlxSpriteGroup::update(elapsed);
}
