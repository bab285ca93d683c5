// Background jobs are counted so that whoever tears the engine down can
// wait for them instead of leaving one to post into freed state.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "base/MainThread.h"
#include "base/Workers.h"
#include "core/FlxState.h"
#include "harness/Harness.h"

namespace {

using namespace std::chrono_literals;

TEST(Workers, WaitingReturnsOnceEveryJobHasFinished) {
  std::atomic<int> finished{0};
  for (int i = 0; i < 4; ++i)
    vexa::startWorker([&finished, i] {
      std::this_thread::sleep_for(10ms * (i + 1));
      ++finished;
    });
  vexa::waitForWorkers();
  EXPECT_EQ(finished.load(), 4);
  vexa::waitForWorkers();  // nothing running: returns at once
}

TEST(Workers, AHarnessWaitsForALoadStillRunningBeforeItGoes) {
  {
    Harness h;
    h.start<FlxState>();
    vexa::startWorker([] {
      std::this_thread::sleep_for(50ms);
      vexa::mainThreadQueue().post([] {});
    });
  }
  // A late post would land in whatever runs next.
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(vexa::mainThreadQueue().pending(), 0u);
}

TEST(WorkersDeathTest, TheProgramEndsOnceAJobStillRunningAtExitHasFinished) {
  EXPECT_EXIT(
      {
        vexa::startWorker([] {
          std::this_thread::sleep_for(100ms);
          vexa::mainThreadQueue().post([] {});
          std::fputs("the job finished\n", stderr);
        });
        std::exit(0);
      },
      testing::ExitedWithCode(0), "the job finished");
}

TEST(WorkersDeathTest, TheProgramEndsOnceEveryJobStillRunningAtExitHasFinished) {
  EXPECT_EXIT(
      {
        for (int i = 0; i < 8; ++i)
          vexa::startWorker([] {
            std::this_thread::sleep_for(20ms);
            std::fputs("a job finished\n", stderr);
          });
        std::exit(0);
      },
      testing::ExitedWithCode(0), "(a job finished\n){8}");
}

}  // namespace
