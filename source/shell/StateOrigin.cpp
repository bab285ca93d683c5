/*
 * Holds one program-wide string and its reset to "none".
 */
#include "shell/StateOrigin.h"

std::string StateOrigin::stateFrom = "none";

void StateOrigin::resetStatics() {
  stateFrom = "none";
}
