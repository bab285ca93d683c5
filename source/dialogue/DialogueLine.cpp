/*
 * Splits one script line at its colons and decides which command it is. parse() takes word and
 * argument through field(), finds the text from their lengths and lets classify() choose the
 * command; consumed() then says whether that command runs at once or waits for the player.
 * leadingNumber() stands apart and reads a number off the front of a text.
 */
#include "dialogue/DialogueLine.h"

#include <array>
#include <charconv>
#include <limits>

#include "util/StringUtil.h"

namespace {

constexpr std::array<std::string_view, 10> kSpeakers = {
    "bf", "gf", "dad", "dadchristmas", "eerie", "sooty", "monster", "blaze", "mom", "momchristmas"};

// Field `index` of the line split at ":"; empty when the line has fewer.
std::string_view field(std::string_view line, int index) {
  // Each round drops one field and its colon: for ":bf:happy:Hi" and index 2, "happy:Hi" is left
  // and the return cuts it to "happy".
  for (; index > 0; --index) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return {};
    line.remove_prefix(colon + 1);
  }
  return line.substr(0, line.find(':'));
}

DialogueCommand classify(std::string_view word, std::string_view argument) {
  using C = DialogueCommand;
  // Comparison is exact and case-sensitive, so "BF" is no speaker and ends as Unknown.
  if (isDialogueSpeaker(word)) return C::Speaker;
  if (word == "noChar") return C::NoChar;
  if (word == "effect") return argument == "hidden" ? C::Hidden : C::QueueEffect;
  if (word == "bg") return argument == "hide" ? C::HideBackground : C::ShowBackground;
  if (word == "sound") return C::PlaySound;
  if (word == "music") {
    if (argument == "fadeIn") return C::MusicFadeIn;
    if (argument == "fadeOut") return C::MusicFadeOut;
    if (argument == "stop") return C::MusicStop;
    return C::PlayMusic;
  }
  return C::Unknown;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// How many digits stand in `text` from index `from` on.
size_t digitsAt(std::string_view text, size_t from) {
  size_t end = from;
  while (end < text.size() && isDigit(text[end])) ++end;
  return end - from;
}

}  // namespace

bool isDialogueSpeaker(std::string_view word) {
  for (std::string_view speaker : kSpeakers)
    if (speaker == word) return true;
  return false;
}

DialogueLine DialogueLine::parse(std::string_view line) {
  DialogueLine parsed;
  parsed.word = std::string(field(line, 1));
  parsed.argument = std::string(field(line, 2));
  // The 3 stands for the colons around the two fields. In ":bf:happy:Hello" the skip is 2 + 5 + 3
  // = 10, the index of "H".
  const size_t skip = parsed.word.size() + parsed.argument.size() + 3;
  parsed.text = vexa::trim(skip < line.size() ? line.substr(skip) : std::string_view());
  parsed.command = classify(parsed.word, parsed.argument);
  return parsed;
}

bool DialogueLine::consumed() const {
  switch (command) {
    // A command added to the enum counts as consumed unless it is listed here.
    case DialogueCommand::Speaker:
    case DialogueCommand::NoChar:
    case DialogueCommand::Hidden:
    case DialogueCommand::Unknown:
      return false;
    default:
      return true;
  }
}

double leadingNumber(std::string_view text) {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  size_t at = 0;
  while (at < text.size() && vexa::isTrimSpace(text[at])) ++at;
  text.remove_prefix(at);

  size_t end = 0;
  bool negative = false;
  // The sign is kept out of the parsed range because std::from_chars accepts no leading plus; the
  // return applies it.
  if (end < text.size() && (text[end] == '+' || text[end] == '-')) negative = text[end++] == '-';
  const size_t numberStart = end;
  const size_t whole = digitsAt(text, end);
  end += whole;
  size_t fraction = 0;
  if (end < text.size() && text[end] == '.') {
    fraction = digitsAt(text, end + 1);
    // A point needs a digit on at least one side: "5." and ".5" are numbers, "." is not.
    if (whole > 0 || fraction > 0) end += 1 + fraction;
  }
  if (whole == 0 && fraction == 0) return kNone;
  // An exponent counts only with digits of its own.
  bool tinyOutOfRange = false;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t exponent = end + 1;
    const bool negativeExponent = exponent < text.size() && text[exponent] == '-';
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const size_t digits = digitsAt(text, exponent);
    if (digits > 0) {
      // Only now does the exponent join the number: "2e3x" gives 2000, while "2ex" stays 2.
      end = exponent + digits;
      tinyOutOfRange = negativeExponent;
    }
  }
  double value = 0;
  const auto result = std::from_chars(text.data() + numberStart, text.data() + end, value);
  // Beyond a double's range the number is as large, or as small, as one goes.
  if (result.ec == std::errc::result_out_of_range)
    value = tinyOutOfRange ? 0 : std::numeric_limits<double>::infinity();
  return negative ? -value : value;
}
