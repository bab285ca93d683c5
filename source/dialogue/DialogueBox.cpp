#include "dialogue/DialogueBox.h"

#include <optional>
#include <string_view>

#include "core/FlxG.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "shell/Paths.h"
#include "sound/FlxSound.h"
#include "util/StringUtil.h"

namespace {
constexpr int kBoxWidth = 1100;
constexpr int kBoxHeight = 180;
constexpr double kBoxY = 500;
constexpr int kTextMargin = 30;
constexpr int kTextSize = 32;

// What follows the `count`-th colon of a script line; none when it has fewer.
std::optional<std::string_view> afterColons(std::string_view line, int count) {
  for (; count > 0; --count) {
    const size_t at = line.find(':');
    if (at == std::string_view::npos) return std::nullopt;
    line.remove_prefix(at + 1);
  }
  return line;
}

std::string_view upToColon(std::string_view text) {
  return text.substr(0, text.find(':'));
}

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

std::string DialogueBox::lineText(const std::string& line) {
  // ":speaker:expression:text"; the text may hold colons of its own.
  const auto text = afterColons(line, 3);
  return vexa::trim(text ? *text : line);
}

bool DialogueBox::isRunAtOnce(const std::string& line) {
  const std::string trimmed = vexa::trim(line);
  if (trimmed.empty()) return true;
  const auto fromWord = afterColons(trimmed, 1);
  if (!fromWord) return false;
  const std::string_view word = upToColon(*fromWord);
  if (word == "bg" || word == "sound" || word == "music") return true;
  if (word != "effect") return false;
  const auto fromArgument = afterColons(trimmed, 2);
  return !fromArgument || upToColon(*fromArgument) != "hidden";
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
  if (endNextFrame_) {
    endNextFrame_ = false;
    endDialogue();
    return;
  }
  if (!dialogueStarted_) {
    dialogueStarted_ = true;
    showLine();
  } else if (!isEnding_ && FlxG::keys.justPressed(FlxKey::SPACE)) {
    isEnding_ = endNextFrame_ = true;
  } else if (!isEnding_ && FlxG::keys.justPressed(FlxKey::ANY)) {
    dialogueList.erase(dialogueList.begin());
    showLine();
  }
  FlxSpriteGroup::update(elapsed);
}
