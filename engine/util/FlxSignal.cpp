#include "util/FlxSignal.h"

#include <algorithm>

FlxSignal::Handle FlxSignal::insert(Listener listener, bool once) {
  Handle handle = nextHandle_++;
  if (listener) entries_.push_back({handle, std::move(listener), once});
  return handle;
}

bool FlxSignal::has(Handle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.handle == handle; });
}

void FlxSignal::remove(Handle handle) {
  std::erase_if(entries_, [&](const Entry& e) { return e.handle == handle; });
}

void FlxSignal::dispatch() {
  // A copy, so listeners may add or remove listeners (or clear the signal)
  // while it runs.
  std::vector<Entry> current = entries_;
  for (const Entry& e : current) {
    if (!has(e.handle)) continue;  // removed by an earlier listener
    if (e.once) remove(e.handle);
    e.listener();
  }
}
