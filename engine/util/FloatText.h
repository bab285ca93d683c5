#pragma once
// How a Float becomes text in this game: at most 15 significant digits,
// the shortest general form (no trailing zeros, no point for whole values),
// exponent form only below 1e-4 or from 1e15 on; NaN and the infinities as
// "NaN", "Infinity" and "-Infinity".
#include <string>

namespace vexa {

std::string floatToText(double value);

}  // namespace vexa
