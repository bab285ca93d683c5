#pragma once
// One line of a dialogue script taken apart, and what it asks for. A line
// is split at every ":": field 0 (normally empty) is ignored, field 1 is
// the speaker or command word, field 2 the expression or the command's
// argument. The text is the line without its first len(word) + len(argument)
// + 3 characters, trimmed: everything after the third ":" of a well-formed
// line (colons kept), and a shifted remainder for lines with fewer colons.
// A field the line lacks is empty. Nothing here has state.
#include <string>
#include <string_view>

enum class DialogueCommand {
  // One of the speakers with a portrait: that portrait shows the argument
  // as its expression; the text is typed.
  Speaker,
  // No portrait is seen; the typing goes silent for the rest of the box.
  NoChar,
  // "effect" "hidden": box and text hide until the next shown line.
  Hidden,
  // "effect" with any other name: queued for the next shown line.
  QueueEffect,
  // "bg" "hide", and "bg" with a picture name.
  HideBackground,
  ShowBackground,
  // "sound" with a sound name: played once.
  PlaySound,
  // "music" "fadeIn", "fadeOut", "stop", and with a music name.
  MusicFadeIn,
  MusicFadeOut,
  MusicStop,
  PlayMusic,
  // Any other word, or none: bf's portrait, the text typed.
  Unknown,
};

struct DialogueLine {
  std::string word;      // field 1
  std::string argument;  // field 2
  std::string text;
  DialogueCommand command = DialogueCommand::Unknown;

  static DialogueLine parse(std::string_view line);
  // Run and dropped at once, rather than shown until the player advances.
  bool consumed() const;
};

// Whether `word` names one of the ten speakers that have a portrait.
bool isDialogueSpeaker(std::string_view word);

// The number a text starts with, after leading blanks: the longest run of
// sign, digits, decimal point and exponent ("0.5abc" gives 0.5); NaN when
// the text starts with no number.
double leadingNumber(std::string_view text);
