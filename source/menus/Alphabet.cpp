/*
 * Lays out a string as a group of AlphaCharacter sprites. The constructor either places the
 * letters at once or starts a timer whose ticks each handle one character. Both ways share
 * splitWords, lastSprite and lastWasSpace to find the next x, while typing also keeps its own
 * index, pen and row. The timer's callback holds a plain pointer to this object, so the timer is
 * cancelled in both destroy and the destructor.
 */
#include "menus/Alphabet.h"

#include "core/FlxG.h"
#include "shell/Paths.h"
#include "util/FlxMath.h"
#include "util/StringUtil.h"

namespace {

constexpr double kLineGap = 40;   // one-line text: one gap however many blanks
constexpr double kTypedGap = 20;  // typed text
constexpr double kTypedSpacing = 3;
constexpr double kTypedLineHeight = 55;
constexpr double kTypedIndent = 90;  // the normal face's typed letters
constexpr double kFirstTick = 0.05;
constexpr double kGlideShare = 0.3;
constexpr double kVoiceChance = 40;

// An empty string is found in every string, so it has to be ruled out first.
bool contains(const std::string& set, const std::string& c) {
  return !c.empty() && set.find(c) != std::string::npos;
}

bool isLetter(const std::string& c) {
  return contains(AlphaCharacter::alphabet, vexa::toLowerCase(c));
}

}  // namespace

Alphabet::Alphabet(double x_, double y_, const std::string& text_, bool bold, bool typed)
    : FlxSpriteGroup(x_, y_), text(text_), _finalText(text_), isBold(bold) {
  if (text.empty()) return;
  if (typed)
    startTypedText();
  else
    addText();
}

Alphabet::~Alphabet() {
  // A tick must never reach a text that is gone.
  stopTyping();
}

// Splits by byte, so index i means the same character in splitWords and in _finalText; typeNext
// relies on that.
void Alphabet::doSplitWords() {
  splitWords.clear();
  for (char c : _finalText) splitWords.emplace_back(1, c);
}

// Only letters get a sprite. Digits and punctuation are passed over, and a blank or hyphen just
// leaves a gap: after a letter at 0 that is 50 wide, the next one goes to 90.
void Alphabet::addText() {
  doSplitWords();
  double penX = 0;
  for (const auto& c : splitWords) {
    if (c == " " || c == "-") lastWasSpace = true;
    if (!isLetter(c)) continue;
    if (lastSprite) penX = lastSprite->x + lastSprite->width;
    if (lastWasSpace) {
      penX += kLineGap;
      lastWasSpace = false;
    }
    auto letter = std::make_shared<AlphaCharacter>(penX, 0);
    if (isBold)
      letter->createBold(c);
    else
      letter->createLetter(c);
    add(letter);
    lastSprite = letter;
  }
}

// Cancels a running timer before starting another, so two never type into the same text. The timer
// is given one loop per character.
void Alphabet::startTypedText() {
  _finalText = text;
  doSplitWords();
  stopTyping();
  typedIndex_ = 0;
  typedX_ = 0;
  typedRow_ = 0;
  typingTimer_ = FlxTimer::create();
  typingTimer_->start(
      kFirstTick, [this](FlxTimer& timer) { typeNext(timer); },
      static_cast<int>(splitWords.size()));
}

void Alphabet::typeNext(FlxTimer& timer) {
  if (destroyed() || typedIndex_ >= splitWords.size()) return;
  const size_t i = typedIndex_;
  const std::string& c = splitWords[i];
  if (_finalText[i] == '\n') {
    yMulti += 1;
    xPosResetted = true;
    typedX_ = 0;
    typedRow_ += 1;
  }
  // A blank is also in symbols, so the same tick uses up this flag: the gap of 20 goes before the
  // blank's own glyph.
  if (c == " ") lastWasSpace = true;
  const bool isNumber = contains(AlphaCharacter::numbers, c);
  const bool isSymbol = contains(AlphaCharacter::symbols, c);
  if (isLetter(c) || isNumber || isSymbol) {
    // After a line feed the last sprite belongs to the line above, so its width must not push the
    // first letter to the right.
    if (lastSprite && !xPosResetted) {
      lastSprite->updateHitbox();
      typedX_ += lastSprite->width + kTypedSpacing;
    } else {
      xPosResetted = false;
    }
    if (lastWasSpace) {
      typedX_ += kTypedGap;
      lastWasSpace = false;
    }
    auto letter = std::make_shared<AlphaCharacter>(typedX_, kTypedLineHeight * yMulti);
    // createLetter works out y from row and drops the one given above, so the row has to be set
    // first.
    letter->row = typedRow_;
    if (isBold) {
      letter->createBold(c);
    } else {
      if (isNumber)
        letter->createNumber(c);
      else if (isSymbol)
        letter->createSymbol(c);
      else
        letter->createLetter(c);
      // The indent goes on the sprite and not on typedX_, so it does not add up from letter to
      // letter.
      letter->x += kTypedIndent;
    }
    if (FlxG::random.bool_(kVoiceChance)) FlxG::sound.play(Paths::soundRandom("GF_", 1, 4));
    add(letter);
    lastSprite = letter;
  }
  typedIndex_ += 1;
  // Setting the time inside the tick gives an uneven typing pace, with a new wait of 0.04 to 0.09
  // seconds for each character.
  timer.time = FlxG::random.float_(0.04, 0.09);
}

void Alphabet::stopTyping() {
  if (typingTimer_) typingTimer_->cancel();
  typingTimer_ = nullptr;
}

void Alphabet::update(double elapsed) {
  if (isMenuItem) {
    // On a screen 720 high, slot 1 aims at y 156 + 345.6 = 501.6 and x 110. Each update covers 30
    // percent of the distance left, whatever the frame time, so the glide is quicker at higher
    // frame rates.
    const double scaledY = FlxMath::remapToRange(targetY, 0, 1, 0, 1.3);
    const double toY = FlxMath::lerp(y, scaledY * 120 + FlxG::height * 0.48, kGlideShare);
    const double toX = FlxMath::lerp(x, targetY * 20 + 90, kGlideShare);
    setPosition(toX, toY);
  }
  FlxSpriteGroup::update(elapsed);
}

void Alphabet::destroy() {
  stopTyping();
  FlxSpriteGroup::destroy();
}

const FieldTable& Alphabet::fields() const {
  static const FieldTable table(&FlxSpriteGroup::fields(),
                                {
                                    VEXA_FIELD(Alphabet, "targetY", targetY),
                                    VEXA_FIELD(Alphabet, "yMulti", yMulti),
                                });
  return table;
}
