#pragma once
// Moves everything in SDL's event queue to the stage's dispatchers: keys
// (with the framework's key code), text input, mouse buttons, motion and
// wheel in window pixels, window resize and focus, game controllers added
// and removed. Returns false once the window was closed or the program
// asked to quit. The SDL window calls it once per frame.
class Stage;
union SDL_Event;

bool pumpSdlEvents(Stage& stage);
// One event (what the pump does for each); false for a quit or close.
bool dispatchSdlEvent(Stage& stage, const SDL_Event& event);
