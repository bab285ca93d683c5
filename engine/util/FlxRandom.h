#pragma once
// FlxG::random: the framework's Park-Miller generator (seed * 48271 mod
// 2^31 - 1, in doubles), so seeded runs repeat exactly.
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

class FlxRandom {
 public:
  static constexpr double MODULUS = 2147483647.0;
  static constexpr double MULTIPLIER = 48271.0;
  static constexpr int MAX_VALUE_INT = 2147483647;

  // A seed from the system when none is given.
  explicit FlxRandom(std::optional<int> initialSeed = std::nullopt);

  // Whole number in [min, max], both included; excluded values are
  // drawn again. With no arguments: the raw generator value.
  int int_(int min = 0, int max = MAX_VALUE_INT, const std::vector<int>& excludes = {});
  // min + g / M * (max - min); excluded values are drawn again.
  double float_(double min = 0, double max = 1, const std::vector<double>& excludes = {});
  // True with the given chance in percent.
  bool bool_(double chance = 50);
  // +1 with the given chance in percent, else -1.
  int sign(double chance = 50);
  // Index of a weighted pick: draws float(0, total weight).
  int weightedPick(const std::vector<double>& weights);

  // A weighted pick among objects[start..end] (end defaults to the last);
  // equal weights when none are given. Empty input gives no object.
  template <typename T>
  const T* getObject(const std::vector<T>& objects, const std::vector<double>& weights = {},
                     int start = 0, std::optional<int> end = std::nullopt) {
    if (objects.empty()) return nullptr;
    int last = static_cast<int>(objects.size()) - 1;
    std::vector<double> w = weights;
    if (w.empty()) w.assign(objects.size(), 1.0);
    int e = end.value_or(last);
    start = clampIndex(start, last);
    e = clampIndex(e, last);
    if (e < start) std::swap(start, e);
    if (e > static_cast<int>(w.size()) - 1) e = static_cast<int>(w.size()) - 1;
    std::vector<double> slice(w.begin() + start, w.begin() + e + 1);
    return &objects[start + weightedPick(slice)];
  }

  // For i = 0..n-2: swap a[i] with a[int(i, n-1)].
  template <typename T>
  void shuffle(std::vector<T>& a) {
    if (a.size() < 2) return;
    int n = static_cast<int>(a.size());
    for (int i = 0; i < n - 1; ++i) std::swap(a[i], a[int_(i, n - 1)]);
  }

  int getInitialSeed() const { return initialSeed_; }
  // Sets both the initial and the current seed (kept in 1..M-1).
  int setInitialSeed(int seed);
  int getCurrentSeed() const { return static_cast<int>(seed_); }
  void setCurrentSeed(int seed);
  // Draws a new initial seed from the system.
  int resetInitialSeed();

 private:
  static int rangeBound(int seed);
  static int clampIndex(int i, int last) { return i < 0 ? 0 : (i > last ? last : i); }
  double generate();

  int initialSeed_ = 1;
  double seed_ = 1;
};
