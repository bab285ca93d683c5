/*
 * Holds the shared screen-origin text, "none" until a screen records itself.
 */
#include "StateOrigin.h"

std::string StateOrigin::stateFrom = "none";
