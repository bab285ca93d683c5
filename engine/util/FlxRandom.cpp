/*
 * Turns one running seed into integers, floats, chances and weighted picks. Each draw goes through
 * generate(), which advances the seed, so the number and order of calls decide what later calls
 * return. Adding or dropping a draw shifts the rest of a seeded run.
 */
#include "util/FlxRandom.h"

#include <algorithm>
#include <random>

FlxRandom::FlxRandom(std::optional<int> initialSeed) {
  if (initialSeed)
    setInitialSeed(*initialSeed);
  else
    resetInitialSeed();
}

// A seed of 0 would stay 0 under multiplication, and the modulus itself would reduce to 0, so both
// are kept out.
int FlxRandom::rangeBound(int seed) {
  return std::clamp(seed, 1, MAX_VALUE_INT - 1);
}

double FlxRandom::generate() {
  // The product stays below 2^47, which a double holds exactly, so fmod loses nothing.
  seed_ = std::fmod(seed_ * MULTIPLIER, MODULUS);
  return seed_;
}

int FlxRandom::setInitialSeed(int seed) {
  initialSeed_ = rangeBound(seed);
  seed_ = initialSeed_;
  return initialSeed_;
}

// Moves the running seed only; the initial seed keeps its value.
void FlxRandom::setCurrentSeed(int seed) {
  seed_ = rangeBound(seed);
}

int FlxRandom::resetInitialSeed() {
  std::random_device rd;
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::mt19937 gen(rd());
  return setInitialSeed(static_cast<int>(unit(gen) * MODULUS));
}

int FlxRandom::int_(int min, int max, const std::vector<int>& excludes) {
  if (min == 0 && max == MAX_VALUE_INT && excludes.empty()) return static_cast<int>(generate());
  // Returns without a draw, so the sequence doesn't advance.
  if (min == max) return min;
  if (min > max) std::swap(min, max);
  auto draw = [&] {
    // For 1..6, a fraction of 0.5 gives floor(1 + 0.5 * 6) = 4. The range is computed in double
    // because max - min + 1 can overflow an int.
    return static_cast<int>(
        std::floor(min + generate() / MODULUS * (static_cast<double>(max) - min + 1)));
  };
  int result = draw();
  if (excludes.empty()) return result;
  // When every value is excluded, drawing again would never end: the caller
  // gets the last draw.
  std::vector<int> inRange;
  for (int e : excludes)
    if (e >= min && e <= max) inRange.push_back(e);
  std::sort(inRange.begin(), inRange.end());
  // Duplicates must go, because the size is compared with the number of values in the range.
  inRange.erase(std::unique(inRange.begin(), inRange.end()), inRange.end());
  if (static_cast<long long>(inRange.size()) > static_cast<long long>(max) - min) return result;
  while (std::binary_search(inRange.begin(), inRange.end(), result)) result = draw();
  return result;
}

double FlxRandom::float_(double min, double max, const std::vector<double>& excludes) {
  if (min == 0 && max == 1 && excludes.empty()) return generate() / MODULUS;
  if (min == max) return min;
  if (min > max) std::swap(min, max);
  auto draw = [&] { return min + generate() / MODULUS * (max - min); };
  double result = draw();
  while (!excludes.empty() && std::find(excludes.begin(), excludes.end(), result) != excludes.end())
    result = draw();
  return result;
}

bool FlxRandom::bool_(double chance) {
  // The draw lies strictly between 0 and 100, so a chance of 0 is false and 100 is true on every
  // call.
  return float_(0, 100) < chance;
}

int FlxRandom::sign(double chance) {
  return bool_(chance) ? 1 : -1;
}

int FlxRandom::weightedPick(const std::vector<double>& weights) {
  double total = 0;
  for (double w : weights) total += w;
  double roll = float_(0, total);
  for (size_t i = 0; i < weights.size(); ++i) {
    // With weights 1 and 3 and a roll of 2.5, the first is passed, 1.5 remains, and 1.5 < 3 picks
    // index 1.
    if (roll < weights[i]) return static_cast<int>(i);
    roll -= weights[i];
  }
  // Reached with no weights or with all of them zero.
  return 0;
}
