#pragma once
// The game's statics back at their start values, one call per class; the
// test host runs it with the engine's own list (core/StaticResets.h).
void resetGameStatics();
