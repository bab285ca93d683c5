#pragma once
// Statics back at their start values: every class with statics has a
// `resetStatics()`, the engine's own are called from one list here, and the
// game adds its one list with addStaticResets. The test host runs them all
// when it starts and ends, so no test sees what an earlier one left behind.
namespace vexa {

using StaticResets = void (*)();

// The engine's list: frame loop switches, inputs, sound (volume, mute,
// music, sound list, cache), cameras, graphics, save slots, assets, random
// seed, tweens, timers, widget focus and mouse holder, posted work, clock
// and link opener.
void resetEngineStatics();
// Adds a list to run after the engine's (the same list once only).
void addStaticResets(StaticResets resets);
// The engine's list, then every added one in the order added.
void resetAllStatics();

}  // namespace vexa
