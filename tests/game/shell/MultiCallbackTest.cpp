/*
 * Checks the object that hands out one fire-once function for each add and runs a final callback
 * whenever the last outstanding one fires. Entries are named by their index and id, as in 0:a, and
 * are traced only if a log id was given. The functions handed out keep the object alive, so they
 * can be called after its creator has let go.
 */
#include <gtest/gtest.h>

#include "TraceCapture.h"
#include "shell/LoadingState.h"

using Ids = std::vector<std::string>;

namespace {

TEST(MultiCallbackTest, LoggedScript) {
  testing_support::TraceCapture traces;
  int finals = 0;
  auto mc = MultiCallback::create([&] { ++finals; }, "x");
  auto a = mc->add("a");
  auto b = mc->add("b");
  a();
  b();
  a();
  std::vector<std::string> lines;
  // Cuts at the first colon and space only, so the message's own "x: " survives behind the trace
  // prefix.
  for (const auto& line : traces.lines()) lines.push_back(line.substr(line.find(": ") + 2));
  EXPECT_EQ(lines, (Ids{"x: fired 0:a, 1 remaining", "x: fired 1:b, 0 remaining",
                        "x: all callbacks fired", "x: already fired 0:a"}));
  EXPECT_EQ(finals, 1);
}

TEST(MultiCallbackTest, FiringScripts) {
  // Each script adds the ids, then fires entries by index (-1 adds "late").
  struct Script {
    Ids ids;
    std::vector<int> fires;
    Ids fired;
    Ids unfired;
    int finals;
  };
  // The index keeps equal ids apart, and fired ids are listed in firing order. An empty object
  // never runs the final callback by itself. In the fifth script, firing a leaves 0 and runs it;
  // adding late raises the count to 1, and firing that runs it again, so finals is 2.
  const Script scripts[] = {
      {{}, {}, {}, {}, 0},
      {{"a", "b", "c"}, {2, 0}, {"2:c", "0:a"}, {"1:b"}, 0},
      {{"a", "b"}, {1, 1, 1}, {"1:b"}, {"0:a"}, 0},
      {{"a", "a"}, {0, 1}, {"0:a", "1:a"}, {}, 1},
      {{"a"}, {0, -1, 1}, {"0:a", "1:late"}, {}, 2},
      {{}, {-1, 0}, {"0:late"}, {}, 1},
  };
  for (const auto& script : scripts) {
    int finals = 0;
    auto mc = MultiCallback::create([&] { ++finals; });
    std::vector<std::function<void()>> fns;
    for (const auto& id : script.ids) fns.push_back(mc->add(id));
    for (int f : script.fires) {
      if (f < 0)
        fns.push_back(mc->add("late"));
      else
        fns[static_cast<size_t>(f)]();
    }
    EXPECT_EQ(mc->getFired(), script.fired);
    EXPECT_EQ(mc->getUnfired(), script.unfired);
    EXPECT_EQ(mc->numRemaining, static_cast<int>(script.unfired.size()));
    EXPECT_EQ(finals, script.finals);
  }
}

TEST(MultiCallbackTest, DefaultIdAndSilenceWithoutLogId) {
  testing_support::TraceCapture traces;
  bool done = false;
  auto mc = MultiCallback::create([&] { done = true; });
  auto fn = mc->add();
  EXPECT_EQ(mc->getUnfired(), Ids{"0:untitled"});
  fn();
  fn();
  EXPECT_TRUE(done);
  EXPECT_TRUE(traces.lines().empty());
  // The copy handed out does not change the object.
  auto copy = mc->getFired();
  copy.push_back("9:x");
  EXPECT_EQ(mc->getFired(), Ids{"0:untitled"});
  EXPECT_EQ(mc->length, 1);
}

TEST(MultiCallbackTest, FireOnceFunctionsKeepTheObjectAliveAfterItsOwnerLetsGo) {
  testing_support::TraceCapture traces;
  int finals = 0;
  std::weak_ptr<MultiCallback> watch;
  std::function<void()> a, b;
  {
    auto mc = MultiCallback::create([&] { ++finals; }, "x");
    watch = mc;
    a = mc->add("a");
    b = mc->add("b");
  }
  ASSERT_FALSE(watch.expired());
  a();
  EXPECT_EQ(finals, 0);
  b();
  EXPECT_EQ(finals, 1);
  a();  // still answers, and still only once
  EXPECT_EQ(finals, 1);
  EXPECT_TRUE(traces.contains("x: already fired 0:a"));
  // The two functions are the last owners. If the object stored them itself, it would own itself
  // and never expire.
  a = nullptr;
  b = nullptr;
  EXPECT_TRUE(watch.expired());
}

}  // namespace
