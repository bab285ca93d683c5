/*
 * Checks the key tables and the key states that change from step to step. FlxKey translates
 * between names, its own codes and SDL keycodes; FlxKeyboard takes presses and releases as they
 * come and shows their effect after update. The tests call onKeyDown, onKeyUp and update
 * themselves, standing in for the event pump and the game loop.
 */
#include <gtest/gtest.h>

#include <vector>

#include <SDL2/SDL_keycode.h>

#include "input/FlxKey.h"
#include "input/FlxKeyboard.h"

namespace {

TEST(FlxKey, NamesAndCodes) {
  EXPECT_EQ(FlxKey::fromString("W"), 87);
  EXPECT_EQ(FlxKey::fromString("w"), 87);
  EXPECT_EQ(FlxKey::fromString("space"), FlxKey::SPACE);
  EXPECT_EQ(FlxKey::fromString("NUMPADMULTIPLY"), 106);
  EXPECT_EQ(FlxKey::fromString("PRINTSCREEN"), 301);
  // Unknown and empty names give NONE instead of an error, whereas toString gives an empty
  // optional for an unknown code.
  EXPECT_EQ(FlxKey::fromString("NOTAKEY"), FlxKey::NONE);
  EXPECT_EQ(FlxKey::fromString(""), FlxKey::NONE);
  EXPECT_EQ(FlxKey::toString(38), "UP");
  EXPECT_EQ(FlxKey::toString(FlxKey::NONE), "NONE");
  EXPECT_FALSE(FlxKey::toString(500).has_value());
  // Codes without a name are skipped. Each code that has one must come back unchanged, which fails
  // if two codes share a name.
  for (int code = -2; code < 400; ++code) {
    if (auto name = FlxKey::toString(code)) {
      EXPECT_EQ(FlxKey::fromString(*name), code) << *name;
    }
  }
}

TEST(FlxKey, SdlKeycodes) {
  struct Case {
    int sdl;
    int code;
  };
  // SDL's lower-case letters turn into upper-case codes, so 97 becomes 65, and two SDL keys may
  // share a code, as Return and keypad Enter do. Rows with -1 are keys that have no code.
  const Case cases[] = {
      {SDLK_a, 65},
      {SDLK_z, 90},
      {SDLK_0, 48},
      {SDLK_9, 57},
      {SDLK_F1, 112},
      {SDLK_F12, 123},
      {SDLK_KP_0, 96},
      {SDLK_KP_9, 105},
      {SDLK_KP_MULTIPLY, 106},
      {SDLK_KP_PLUS, 107},
      {SDLK_KP_MINUS, 109},
      {SDLK_KP_PERIOD, 110},
      {SDLK_KP_ENTER, 13},
      {SDLK_RETURN, 13},
      {SDLK_MINUS, 189},
      {SDLK_EQUALS, 187},
      {SDLK_LEFTBRACKET, 219},
      {SDLK_RIGHTBRACKET, 221},
      {SDLK_BACKSLASH, 220},
      {SDLK_SEMICOLON, 186},
      {SDLK_QUOTE, 222},
      {SDLK_COMMA, 188},
      {SDLK_PERIOD, 190},
      {SDLK_SLASH, 191},
      {SDLK_BACKQUOTE, 192},
      {SDLK_RCTRL, 17},
      {SDLK_LSHIFT, 16},
      {SDLK_RALT, 18},
      {SDLK_ESCAPE, 27},
      {SDLK_UP, 38},
      {SDLK_PRINTSCREEN, 301},
      {SDLK_LGUI, -1},
      {SDLK_SCROLLLOCK, -1},
      {SDLK_PAUSE, -1},
      {SDLK_NUMLOCKCLEAR, -1},
      {SDLK_KP_DIVIDE, -1},
  };
  for (const auto& c : cases) EXPECT_EQ(flxKeyFromSdl(c.sdl), c.code) << c.sdl;
}

TEST(FlxKeyboard, ScriptedPressHeldAndRelease) {
  FlxKeyboard keys;
  keys.onKeyDown(FlxKey::A);
  keys.update();  // step 1
  EXPECT_TRUE(keys.justPressed(FlxKey::A));
  EXPECT_TRUE(keys.pressed(FlxKey::A));
  // A second down without an up between them does not count as a new press.
  keys.onKeyDown(FlxKey::A);  // auto-repeat
  keys.update();              // step 2
  EXPECT_FALSE(keys.justPressed(FlxKey::A));
  EXPECT_TRUE(keys.pressed(FlxKey::A));
  keys.onKeyUp(FlxKey::A);
  keys.update();  // step 3
  EXPECT_TRUE(keys.justReleased(FlxKey::A));
  EXPECT_FALSE(keys.pressed(FlxKey::A));
  // No event came in, yet the state moves on: the just-released state lasts one step.
  keys.update();  // step 4
  EXPECT_FALSE(keys.justReleased(FlxKey::A));
  EXPECT_TRUE(keys.released(FlxKey::A));
}

// Events between steps and what the steps after them show: a tap shorter
// than a frame is pressed for one step and released in the next.
TEST(FlxKeyboard, TapsBetweenStepsAreSeenOnce) {
  // Step stands for one update, after which the state is noted; the others happen between steps.
  enum Event { Down, Up, Step, Reset };
  struct Case {
    const char* name;
    std::vector<Event> events;
    // The state of the key after each step, in order.
    std::vector<FlxInputState> seen;
  };
  using S = FlxInputState;
  // In the first row both events land before the first update, so the key is just pressed there,
  // its release waits for the second step, and it is up from the third. A new press before that
  // release lands cancels it, so the third row shows PRESSED instead. A reset drops the waiting
  // press, so the last row starts with the release.
  const Case cases[] = {
      {"tap", {Down, Up, Step, Step, Step}, {S::JUST_PRESSED, S::JUST_RELEASED, S::RELEASED}},
      {"tap, pressed again before the step",
       {Down, Up, Down, Step, Step},
       {S::JUST_PRESSED, S::PRESSED}},
      {"tap, pressed again before its release lands",
       {Down, Up, Step, Down, Step, Up, Step},
       {S::JUST_PRESSED, S::PRESSED, S::JUST_RELEASED}},
      {"held, then let go", {Down, Step, Up, Step}, {S::JUST_PRESSED, S::JUST_RELEASED}},
      {"two taps a step apart",
       {Down, Up, Step, Step, Down, Up, Step, Step},
       {S::JUST_PRESSED, S::JUST_RELEASED, S::JUST_PRESSED, S::JUST_RELEASED}},
      {"a tap the reset lets go", {Down, Up, Reset, Step, Step}, {S::JUST_RELEASED, S::RELEASED}},
  };
  for (const auto& c : cases) {
    FlxKeyboard keys;
    std::vector<FlxInputState> seen;
    for (Event e : c.events) {
      if (e == Down) keys.onKeyDown(FlxKey::Z);
      if (e == Up) keys.onKeyUp(FlxKey::Z);
      if (e == Reset) keys.reset();
      if (e != Step) continue;
      keys.update();
      // The just-states are asked for first, since a key just pressed may also count as pressed.
      // Stopping at the first match notes one state for each step.
      for (S state : {S::JUST_PRESSED, S::JUST_RELEASED, S::PRESSED, S::RELEASED})
        if (keys.checkStatus(FlxKey::Z, state)) {
          seen.push_back(state);
          break;
        }
    }
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

TEST(FlxKeyboard, ResetReleasesHeldKeysAndNoneNeverMatches) {
  FlxKeyboard keys;
  keys.onKeyDown(FlxKey::SPACE);
  keys.update();
  // The reset lets go of the held key, and the next update shows that as an ordinary release.
  keys.reset();
  keys.update();
  EXPECT_TRUE(keys.justReleased(FlxKey::SPACE));
  EXPECT_FALSE(keys.pressed(FlxKey::NONE));
  // NONE does not even count as released, so an action bound to it cannot fire.
  EXPECT_FALSE(keys.released(FlxKey::NONE));
  EXPECT_FALSE(keys.justReleased(FlxKey::NONE));
  keys.onKeyDown(FlxKey::W);
  keys.update();
  // ANY matches as soon as some key is down.
  EXPECT_TRUE(keys.pressed(FlxKey::ANY));
  EXPECT_TRUE(keys.anyJustPressed({FlxKey::S, FlxKey::W}));
  EXPECT_EQ(keys.firstJustPressed(), FlxKey::W);
  EXPECT_EQ(keys.getIsDown(), (std::vector<int>{FlxKey::W}));
}

}  // namespace
