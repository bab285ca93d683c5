/*
 * Fills in SDL events by hand, passes them to dispatchSdlEvent and checks what the listeners of a
 * Stage are told. Each listener turns its event into a short text, so one comparison at the end
 * covers both content and order. No window is opened and no SDL queue is used.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "app/SdlEventPump.h"
#include "app/Stage.h"
#include "input/FlxKey.h"

namespace {

TEST(SdlEventPump, EventsReachTheStageDispatchers) {
  Stage stage(1280, 720);
  std::vector<std::string> seen;
  stage.keyDown.push_back([&](const KeyEvent& e) {
    seen.push_back("down " + std::to_string(e.keyCode) + (e.repeat ? " repeat" : "") +
                   (e.shift ? " shift" : ""));
  });
  stage.keyUp.push_back(
      [&](const KeyEvent& e) { seen.push_back("up " + std::to_string(e.keyCode)); });
  stage.textInput.push_back([&](const std::string& t) { seen.push_back("text " + t); });
  stage.mouseDown.push_back([&](const MouseEvent& e) {
    seen.push_back("press " + std::to_string(e.button) + " at " + std::to_string(int(e.x)));
  });
  stage.mouseWheel.push_back(
      [&](const MouseEvent& e) { seen.push_back("wheel " + std::to_string(e.wheel)); });
  stage.resized.push_back([&] { seen.push_back("resize " + std::to_string(stage.stageWidth)); });
  stage.focusChanged.push_back([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
  stage.controllerAdded.push_back([&](int i) { seen.push_back("pad " + std::to_string(i)); });
  // Builds the listener for both controller lists. The inner lambda copies kind and refers to
  // seen, so it stays valid after this call returns.
  auto control = [&](const char* kind) {
    return [&seen, kind](const ControllerEvent& c) {
      seen.push_back(std::string(kind) + " " + std::to_string(c.control) + " " +
                     std::to_string(c.value) + " of " + std::to_string(c.instanceId));
    };
  };
  stage.controllerButton.push_back(control("button"));
  stage.controllerAxis.push_back(control("axis"));

  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  // Keypad Enter is reported as 13, the same code as Return, and left Shift alone is enough to set
  // shift.
  e.key.keysym.sym = SDLK_KP_ENTER;
  e.key.keysym.mod = KMOD_LSHIFT;
  e.key.repeat = 1;
  EXPECT_TRUE(dispatchSdlEvent(stage, e));
  // SDL_Event is a union, so values left from one kind of event would be read as fields of the
  // next.
  e = {};
  e.type = SDL_KEYUP;
  // SDL's code here is the lower-case 119, while listeners get 87.
  e.key.keysym.sym = SDLK_w;
  dispatchSdlEvent(stage, e);
  e = {};
  e.type = SDL_TEXTINPUT;
  // Copies into SDL's fixed array with its terminator. The accented letter takes more than one
  // byte in UTF-8 and must arrive whole.
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "é");
  dispatchSdlEvent(stage, e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  // SDL numbers this button 3, but listeners see 2.
  e.button.button = SDL_BUTTON_RIGHT;
  e.button.x = 321;
  dispatchSdlEvent(stage, e);
  e = {};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = 1;
  // A flipped wheel has its sign turned, so 1 arrives as -1.
  e.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  dispatchSdlEvent(stage, e);
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  e.window.data1 = 1920;
  e.window.data2 = 1080;
  dispatchSdlEvent(stage, e);
  // Only the window event id changes; the type set above still applies.
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  dispatchSdlEvent(stage, e);
  e = {};
  e.type = SDL_CONTROLLERDEVICEADDED;
  // A device index in this event, whereas the button and axis events carry an instance id.
  e.cdevice.which = 0;
  dispatchSdlEvent(stage, e);
  e = {};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = 3;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_UP;
  dispatchSdlEvent(stage, e);
  // The same button and pad are kept, so the value goes from 1 to 0.
  e.type = SDL_CONTROLLERBUTTONUP;
  dispatchSdlEvent(stage, e);
  e = {};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = 3;
  e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // The lowest axis value is passed on raw, without scaling.
  e.caxis.value = -32768;
  dispatchSdlEvent(stage, e);
  e = {};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_CLOSE;
  // Closing the window and quitting return false and add nothing to the list.
  EXPECT_FALSE(dispatchSdlEvent(stage, e));
  e = {};
  e.type = SDL_QUIT;
  EXPECT_FALSE(dispatchSdlEvent(stage, e));

  EXPECT_EQ(seen, (std::vector<std::string>{"down 13 repeat shift", "up 87", "text é",
                                            "press 2 at 321", "wheel -1", "resize 1920", "blur",
                                            "pad 0", "button 11 1 of 3", "button 11 0 of 3",
                                            "axis 1 -32768 of 3"}));
}

}  // namespace
