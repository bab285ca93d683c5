#include "shell/StateOrigin.h"

std::string StateOrigin::stateFrom = "none";
