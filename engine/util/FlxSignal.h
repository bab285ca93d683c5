#pragma once
// A signal without arguments: listeners are called in the order they were
// added; a listener added with addOnce is dropped after its first call.
#include <cstdint>
#include <functional>
#include <vector>

class FlxSignal {
 public:
  using Listener = std::function<void()>;
  // Identifies an added listener for remove().
  using Handle = std::uint64_t;

  Handle add(Listener listener) { return insert(std::move(listener), false); }
  Handle addOnce(Listener listener) { return insert(std::move(listener), true); }
  bool has(Handle handle) const;
  void remove(Handle handle);
  void removeAll() { entries_.clear(); }
  std::size_t numListeners() const { return entries_.size(); }

  // Listeners added during a dispatch wait for the next one.
  void dispatch();

 private:
  struct Entry {
    Handle handle;
    Listener listener;
    bool once;
  };
  Handle insert(Listener listener, bool once);

  std::vector<Entry> entries_;
  Handle nextHandle_ = 1;
};
