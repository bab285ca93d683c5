#pragma once
// Instrument voices rendered one note at a time into mono sample vectors,
// which the songs and sound effects mix on a bus.
#include <vector>

#include "audio/Dsp.h"
#include "audio/VoiceTimbre.h"

namespace assetgen::instruments {

using Samples = std::vector<float>;

Samples kick(float punch = 1.0f, float lengthSeconds = 0.35f);
Samples snare(dsp::Noise& noise, float tone = 190.0f, float lengthSeconds = 0.22f);
Samples clap(dsp::Noise& noise);
Samples hat(dsp::Noise& noise, bool open);
Samples crash(dsp::Noise& noise, float lengthSeconds = 1.4f);

enum class BassKind { Saw, Square, Sub, Pluck };
Samples bass(double hz, float seconds, BassKind kind, float brightness = 1.0f);

// A sustained chord of detuned saws through a lowpass.
Samples pad(const std::vector<double>& hz, float seconds, float brightness = 1.0f);
// A plucked string (Karplus-Strong), for arpeggios.
Samples pluck(double hz, float seconds, dsp::Noise& noise, float brightness = 0.5f);
// A soft electric piano tone.
Samples keys(double hz, float seconds);

using Timbre = VoiceTimbre;
// A sung-like tone: a buzzing source through two formant filters, with
// vibrato on long notes. `vowel` 0..3 picks the formant pair.
Samples voice(double hz, float seconds, Timbre timbre, int vowel);
// A plain 8-bit style square/pulse note.
Samples chip(double hz, float seconds, double pulseWidth = 0.5, float decay = 0.0f);

}  // namespace assetgen::instruments
