#pragma once
// The engine's time source. The real loop reads the high-resolution
// counter; the test harness installs a manual clock that only moves when a
// test steps the game, and the null sound device follows the same clock.
#include <atomic>
#include <memory>

namespace vexa {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual double nowSeconds() const = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  double nowSeconds() const override;

 private:
  unsigned long long start_;
  double frequency_;
};

class ManualClock final : public Clock {
 public:
  double nowSeconds() const override { return now_.load(); }
  void advance(double seconds) { now_.store(now_.load() + seconds); }

 private:
  std::atomic<double> now_{0.0};
};

// The clock in use (the real one unless a harness replaced it).
Clock& clock();
void setClock(std::shared_ptr<Clock> clock);

}  // namespace vexa
