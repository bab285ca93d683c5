#pragma once
// One glyph of the menu font: a sprite showing one animation of the
// "alphabet" atlas, in the bold face or in the normal face's lower case,
// capitals, digits and punctuation. The create operations add and play the
// glyph's animation (named after the character) and fix its place.
#include <string>

#include "display/FlxSprite.h"

class AlphaCharacter : public FlxSprite {
 public:
  // The characters the menu text knows. `symbols` is what the text treats
  // as punctuation; it is not quite the set createSymbol can show.
  static const std::string alphabet;
  static const std::string numbers;
  static const std::string symbols;

  // Line of the glyph in a typed text; each row sits 60 px lower.
  int row = 0;

  AlphaCharacter(double x, double y);

  void createBold(const std::string& letter);
  // The normal face; the glyph's bottom edge goes to the base line at 110.
  void createLetter(const std::string& letter);
  void createNumber(const std::string& letter);
  // A character the symbol table lacks gets no animation.
  void createSymbol(const std::string& letter);

  const FieldTable& fields() const override;

 private:
  void showGlyph(const std::string& letter, const std::string& prefix);
};
