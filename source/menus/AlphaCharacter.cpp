/*
 * Turns one character into a playing atlas animation. The constructor loads the frames, then a
 * create call forms the frame prefix and showGlyph registers and plays it under the character's
 * own name. updateHitbox follows, so width and height belong to the new glyph before anyone lays
 * out text with them. Bold letters and digits keep the y they were given, symbols may add to it,
 * and normal letters replace it.
 */
#include "menus/AlphaCharacter.h"

#include <array>

#include "display/FlxAtlasFrames.h"
#include "shell/Paths.h"
#include "util/StringUtil.h"

const std::string AlphaCharacter::alphabet = "abcdefghijklmnopqrstuvwxyz";
const std::string AlphaCharacter::numbers = "1234567890";
// Typed text skips a character missing from all three sets, so '&' and '"' are not drawn there
// although the glyph table has them.
const std::string AlphaCharacter::symbols = "|~#$%()*+-:;<=>@[]^_.,'!? ";

namespace {

constexpr double kGlyphFps = 24;
constexpr double kBaseLine = 110;
constexpr double kRowHeight = 60;

struct SymbolGlyph {
  char symbol;
  const char* prefix;
  double drop;  // added to y
};

// The atlas's own frame names, misspellings included.
constexpr std::array<SymbolGlyph, 17> kSymbolGlyphs = {{
    {'.', "period", 50},
    {'\'', "apostraphie", 0},
    {'?', "question mark", 0},
    {'!', "exclamation point", 0},
    {'_', "_", 50},
    {'#', "#", 0},
    {'$', "$", 0},
    {'%', "%", 0},
    {'&', "&", 0},
    {'(', "(", 0},
    {')', ")", 0},
    {'+', "+", 0},
    {'-', "-", 0},
    {'"', "\"", 0},
    {'@', "@", 0},
    {'^', "^", 0},
    {' ', "space", 0},
}};

}  // namespace

AlphaCharacter::AlphaCharacter(double x_, double y_) : FlxSprite(x_, y_) {
  auto atlas = Paths::getSparrowAtlas("alphabet");
  if (atlas)
    setFrames(atlas);
  else
    visible = false;  // the atlas loader said why; a glyph never shows the stand-in image
  antialiasing = true;
}

void AlphaCharacter::showGlyph(const std::string& letter, const std::string& prefix) {
  animation.addByPrefix(letter, prefix, kGlyphFps);
  animation.play(letter);
}

// The atlas names bold frames by capital, so "a" and "A" both play "A bold".
void AlphaCharacter::createBold(const std::string& letter) {
  showGlyph(letter, vexa::toUpperCase(letter) + " bold");
  updateHitbox();
}

void AlphaCharacter::createLetter(const std::string& letter) {
  // A letter that changes when lowered is a capital: "A" asks for "A capital", "a" for "a
  // lowercase".
  const char* letterCase = vexa::toLowerCase(letter) != letter ? "capital" : "lowercase";
  showGlyph(letter, letter + " " + letterCase);
  updateHitbox();
  // Needs the height set by updateHitbox, and row must be set before the call. A glyph 45 high in
  // row 1 lands at 110 - 45 + 60 = 125.
  y = kBaseLine - height;
  y += row * kRowHeight;
}

void AlphaCharacter::createNumber(const std::string& letter) {
  showGlyph(letter, letter);
  updateHitbox();
}

void AlphaCharacter::createSymbol(const std::string& letter) {
  for (const auto& glyph : kSymbolGlyphs) {
    if (letter.size() != 1 || letter[0] != glyph.symbol) continue;
    showGlyph(letter, glyph.prefix);
    // The drop is added to the y from the constructor, which puts the period and the underscore 50
    // pixels lower.
    y += glyph.drop;
    break;
  }
  updateHitbox();
}

const FieldTable& AlphaCharacter::fields() const {
  static const FieldTable table(&FlxSprite::fields(), {
                                                          VEXA_FIELD(AlphaCharacter, "row", row),
                                                      });
  return table;
}
