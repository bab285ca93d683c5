#pragma once
// The framework's key codes (Flash codes) and their names.
#include <optional>
#include <string>
#include <string_view>

struct FlxKey {
  static constexpr int ANY = -2;
  static constexpr int NONE = -1;
  static constexpr int A = 65, B = 66, C = 67, D = 68, E = 69, F = 70, G = 71, H = 72, I = 73,
                       J = 74, K = 75, L = 76, M = 77, N = 78, O = 79, P = 80, Q = 81, R = 82,
                       S = 83, T = 84, U = 85, V = 86, W = 87, X = 88, Y = 89, Z = 90;
  static constexpr int ZERO = 48, ONE = 49, TWO = 50, THREE = 51, FOUR = 52, FIVE = 53, SIX = 54,
                       SEVEN = 55, EIGHT = 56, NINE = 57;
  static constexpr int PAGEUP = 33, PAGEDOWN = 34, HOME = 36, END = 35, INSERT = 45;
  static constexpr int ESCAPE = 27, MINUS = 189, PLUS = 187, DELETE = 46, BACKSPACE = 8;
  static constexpr int LBRACKET = 219, RBRACKET = 221, BACKSLASH = 220, CAPSLOCK = 20;
  static constexpr int SEMICOLON = 186, QUOTE = 222, ENTER = 13, SHIFT = 16, COMMA = 188;
  static constexpr int PERIOD = 190, SLASH = 191, GRAVEACCENT = 192, CONTROL = 17, ALT = 18;
  static constexpr int SPACE = 32, UP = 38, DOWN = 40, LEFT = 37, RIGHT = 39, TAB = 9;
  static constexpr int PRINTSCREEN = 301;
  static constexpr int F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118,
                       F8 = 119, F9 = 120, F10 = 121, F11 = 122, F12 = 123;
  static constexpr int NUMPADZERO = 96, NUMPADONE = 97, NUMPADTWO = 98, NUMPADTHREE = 99,
                       NUMPADFOUR = 100, NUMPADFIVE = 101, NUMPADSIX = 102, NUMPADSEVEN = 103,
                       NUMPADEIGHT = 104, NUMPADNINE = 105;
  static constexpr int NUMPADMINUS = 109, NUMPADPLUS = 107, NUMPADPERIOD = 110,
                       NUMPADMULTIPLY = 106;

  // The code of a name in any case ("w", "SPACE"); NONE for an unknown name.
  static int fromString(std::string_view name);
  // The name of a code; none for a code without a name.
  static std::optional<std::string> toString(int code);
};

// The key code of an SDL key symbol (layout-dependent keycode); NONE for
// keys that have no code here (GUI, ScrollLock, Pause, NumLock, keypad /).
int flxKeyFromSdl(int sdlKeycode);
