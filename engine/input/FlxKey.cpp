/*
 * Translates between key names, integer key codes and SDL keycodes. One constant table answers
 * both name directions: fromString looks a code up by name, toString a name by code. flxKeyFromSdl
 * stands apart from the table and turns a platform keycode into the same numbering, which
 * FlxKeyboard uses as its array index. No state is kept, so calls may come in any order.
 */
#include "input/FlxKey.h"

#include <SDL2/SDL_keycode.h>

#include "input/CodeNames.h"

namespace {

// The numbers repeat the FlxKey constants from the header by hand, so a key added or renumbered
// there needs the same change here. Each code appears once, which keeps the name of a code
// unambiguous: 87 is "W" and nothing else. ANY and NONE are rows too, so their negative codes also
// have names.
constexpr vexa::input::CodeName kNames[] = {
    {"ANY", FlxKey::ANY},
    {"NONE", FlxKey::NONE},
    {"A", 65},
    {"B", 66},
    {"C", 67},
    {"D", 68},
    {"E", 69},
    {"F", 70},
    {"G", 71},
    {"H", 72},
    {"I", 73},
    {"J", 74},
    {"K", 75},
    {"L", 76},
    {"M", 77},
    {"N", 78},
    {"O", 79},
    {"P", 80},
    {"Q", 81},
    {"R", 82},
    {"S", 83},
    {"T", 84},
    {"U", 85},
    {"V", 86},
    {"W", 87},
    {"X", 88},
    {"Y", 89},
    {"Z", 90},
    {"ZERO", 48},
    {"ONE", 49},
    {"TWO", 50},
    {"THREE", 51},
    {"FOUR", 52},
    {"FIVE", 53},
    {"SIX", 54},
    {"SEVEN", 55},
    {"EIGHT", 56},
    {"NINE", 57},
    {"PAGEUP", 33},
    {"PAGEDOWN", 34},
    {"HOME", 36},
    {"END", 35},
    {"INSERT", 45},
    {"ESCAPE", 27},
    {"MINUS", 189},
    {"PLUS", 187},
    {"DELETE", 46},
    {"BACKSPACE", 8},
    {"LBRACKET", 219},
    {"RBRACKET", 221},
    {"BACKSLASH", 220},
    {"CAPSLOCK", 20},
    {"SEMICOLON", 186},
    {"QUOTE", 222},
    {"ENTER", 13},
    {"SHIFT", 16},
    {"COMMA", 188},
    {"PERIOD", 190},
    {"SLASH", 191},
    {"GRAVEACCENT", 192},
    {"CONTROL", 17},
    {"ALT", 18},
    {"SPACE", 32},
    {"UP", 38},
    {"DOWN", 40},
    {"LEFT", 37},
    {"RIGHT", 39},
    {"TAB", 9},
    {"PRINTSCREEN", 301},
    {"F1", 112},
    {"F2", 113},
    {"F3", 114},
    {"F4", 115},
    {"F5", 116},
    {"F6", 117},
    {"F7", 118},
    {"F8", 119},
    {"F9", 120},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
    {"NUMPADZERO", 96},
    {"NUMPADONE", 97},
    {"NUMPADTWO", 98},
    {"NUMPADTHREE", 99},
    {"NUMPADFOUR", 100},
    {"NUMPADFIVE", 101},
    {"NUMPADSIX", 102},
    {"NUMPADSEVEN", 103},
    {"NUMPADEIGHT", 104},
    {"NUMPADNINE", 105},
    {"NUMPADMINUS", 109},
    {"NUMPADPLUS", 107},
    {"NUMPADPERIOD", 110},
    {"NUMPADMULTIPLY", 106},
};
}  // namespace

// An unknown name and the literal name "NONE" both come back as NONE, so the result alone can't
// tell them apart.
int FlxKey::fromString(std::string_view name) {
  return vexa::input::codeOf(kNames, name, NONE);
}

std::optional<std::string> FlxKey::toString(int code) {
  return vexa::input::nameOf(kNames, code);
}

int flxKeyFromSdl(int key) {
  // Letters, digits, F1 to F12 and keypad 1 to 9 run consecutively in both numberings, so an
  // offset is enough. SDLK_w is 119 and SDLK_a is 97, which gives 65 + 22 = 87, the code of W.
  if (key >= SDLK_a && key <= SDLK_z) return FlxKey::A + (key - SDLK_a);
  if (key >= SDLK_0 && key <= SDLK_9) return FlxKey::ZERO + (key - SDLK_0);
  if (key >= SDLK_F1 && key <= SDLK_F12) return FlxKey::F1 + (key - SDLK_F1);
  // SDL places keypad 0 after keypad 9, not before keypad 1, so zero can't join this range and has
  // its own case below.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return FlxKey::NUMPADONE + (key - SDLK_KP_1);
  switch (key) {
    case SDLK_KP_0:
      return FlxKey::NUMPADZERO;
    case SDLK_KP_MULTIPLY:
      return FlxKey::NUMPADMULTIPLY;
    case SDLK_KP_PLUS:
      return FlxKey::NUMPADPLUS;
    case SDLK_KP_MINUS:
      return FlxKey::NUMPADMINUS;
    case SDLK_KP_PERIOD:
      return FlxKey::NUMPADPERIOD;
    // Both Enter keys give code 13, so later key state can't tell which one was used.
    case SDLK_KP_ENTER:
    case SDLK_RETURN:
      return FlxKey::ENTER;
    case SDLK_MINUS:
      return FlxKey::MINUS;
    // The unshifted symbol names the key: the "=" key is known here as PLUS.
    case SDLK_EQUALS:
      return FlxKey::PLUS;
    case SDLK_LEFTBRACKET:
      return FlxKey::LBRACKET;
    case SDLK_RIGHTBRACKET:
      return FlxKey::RBRACKET;
    case SDLK_BACKSLASH:
      return FlxKey::BACKSLASH;
    case SDLK_SEMICOLON:
      return FlxKey::SEMICOLON;
    case SDLK_QUOTE:
      return FlxKey::QUOTE;
    case SDLK_COMMA:
      return FlxKey::COMMA;
    case SDLK_PERIOD:
      return FlxKey::PERIOD;
    case SDLK_SLASH:
      return FlxKey::SLASH;
    case SDLK_BACKQUOTE:
      return FlxKey::GRAVEACCENT;
    // Left and right modifiers merge into one code, and so share one slot of key state.
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return FlxKey::CONTROL;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return FlxKey::SHIFT;
    case SDLK_LALT:
    case SDLK_RALT:
      return FlxKey::ALT;
    case SDLK_BACKSPACE:
      return FlxKey::BACKSPACE;
    case SDLK_TAB:
      return FlxKey::TAB;
    case SDLK_ESCAPE:
      return FlxKey::ESCAPE;
    case SDLK_SPACE:
      return FlxKey::SPACE;
    case SDLK_CAPSLOCK:
      return FlxKey::CAPSLOCK;
    case SDLK_PAGEUP:
      return FlxKey::PAGEUP;
    case SDLK_PAGEDOWN:
      return FlxKey::PAGEDOWN;
    case SDLK_END:
      return FlxKey::END;
    case SDLK_HOME:
      return FlxKey::HOME;
    case SDLK_LEFT:
      return FlxKey::LEFT;
    case SDLK_UP:
      return FlxKey::UP;
    case SDLK_RIGHT:
      return FlxKey::RIGHT;
    case SDLK_DOWN:
      return FlxKey::DOWN;
    case SDLK_INSERT:
      return FlxKey::INSERT;
    case SDLK_DELETE:
      return FlxKey::DELETE;
    case SDLK_PRINTSCREEN:
      return FlxKey::PRINTSCREEN;
    // NONE is negative, so FlxKeyboard's range check drops such a key before it touches the key
    // array.
    default:
      return FlxKey::NONE;
  }
}
