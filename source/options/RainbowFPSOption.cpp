/*
 * Turns the frame-rate counter opaque white after a switch, provided a current Main exists.
 */
#include "options/RainbowFPSOption.h"

#include "shell/Main.h"

void RainbowFPSOption::switched(bool) {
  if (auto main = Main::current()) main->changeFPSColor(0xFFFFFFFF);
}
