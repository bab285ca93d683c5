#pragma once
// The end of a game's run, before its statics go, in an order that leaves
// no thread running on what is torn down: the sound device closes (its
// audio thread reads the mixer and the clock), the current screen ends
// (joining the workers it started) and every other worker finishes, work
// posted for the main thread is dropped, and only then are the bound save
// slots written, with whatever those steps put in them.
namespace vexa {

void shutDownEngine();

}  // namespace vexa
