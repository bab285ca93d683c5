/*
 * Replaces the log sink on construction with one that stores a copy of each line, and puts the
 * previous sink back on destruction. Writing and querying take the same mutex, so lines may be
 * counted while other threads log. Nested captures have to end in reverse order.
 */
#pragma once
// Collects the trace lines written while it lives (from any thread).
#include <algorithm>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"

namespace testing_support {

class TraceCapture {
 public:
  TraceCapture() {
    // The sink keeps `this`, so the object must stay at one address.
    previous_ = vexa::log::setSink([this](const std::string& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    });
  }
  ~TraceCapture() { vexa::log::setSink(std::move(previous_)); }
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  std::vector<std::string> lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  // Lines that contain `text`.
  int count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const auto& line) {
      return line.find(text) != std::string::npos;
    }));
  }
  bool contains(std::string_view text) const { return count(text) > 0; }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> lines_;
  vexa::log::Sink previous_;
};

}  // namespace testing_support
