/*
 * Logs the state it is given and changes nothing itself.
 */
#include "options/BotPlay.h"

#include "base/Log.h"

void BotPlay::switched(bool on) {
  trace("BotPlay : ", on ? "true" : "false");
}
