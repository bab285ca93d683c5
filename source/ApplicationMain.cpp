#include "ApplicationMain.h"
