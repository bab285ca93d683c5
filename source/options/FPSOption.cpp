/*
 * Replaces the switch's press with one that only logs.
 */
#include "options/FPSOption.h"

#include "base/Log.h"

bool FPSOption::press() {
  trace("the FPS counter is always shown");
  return true;
}
