/*
 * Checks the order in which a signal calls its listeners and what adding or removing them does,
 * between dispatches and during one. Each listener appends a letter, so the string records every
 * call.
 */
#include <gtest/gtest.h>

#include <string>

#include "util/FlxSignal.h"

TEST(FlxSignal, DispatchesInOrderAndDropsOnceListenersAfterTheirCall) {
  FlxSignal signal;
  std::string calls;
  signal.add([&] { calls += "a"; });
  auto once = signal.addOnce([&] { calls += "o"; });
  auto b = signal.add([&] { calls += "b"; });
  signal.dispatch();
  signal.dispatch();
  // The first dispatch gives "aob", the second "ab".
  EXPECT_EQ(calls, "aobab");
  EXPECT_FALSE(signal.has(once));
  signal.remove(b);
  signal.dispatch();
  EXPECT_EQ(calls, "aobaba");
  EXPECT_EQ(signal.numListeners(), 1u);
}

TEST(FlxSignal, ListenersMayChangeTheSignalWhileItDispatches) {
  FlxSignal signal;
  std::string calls;
  // Captured by reference, since the handle exists only after the first listener is added.
  FlxSignal::Handle second = 0;
  signal.add([&] {
    calls += "1";
    signal.remove(second);              // removed before its turn: not called
    signal.add([&] { calls += "n"; });  // added now: waits for the next dispatch
  });
  second = signal.add([&] { calls += "2"; });
  signal.dispatch();
  EXPECT_EQ(calls, "1");
  // The listener added during the dispatch is still waiting; this drops it before its first call.
  signal.removeAll();
  signal.dispatch();
  EXPECT_EQ(calls, "1");
}
