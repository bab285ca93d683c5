// The end of a run: nothing the engine started is still going when the
// save slots are written and the statics go.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/MainThread.h"
#include "base/Workers.h"
#include "core/FlxG.h"
#include "core/FlxState.h"
#include "harness/Harness.h"
#include "sound/SoundDevice.h"
#include "sound/SoundSystem.h"

namespace {

using namespace std::chrono_literals;

// What ended, in order, each marked when the save slot was on disk already.
struct Ending {
  std::mutex mutex;
  std::vector<std::string> events;
  std::filesystem::path slotFile;

  void record(const std::string& what) {
    std::lock_guard lock(mutex);
    events.push_back(std::filesystem::exists(slotFile) ? what + " after the slot was written"
                                                       : what);
  }
};

class RecordingDevice final : public vexa::audio::SoundDevice {
 public:
  explicit RecordingDevice(std::function<void()> onClose) : onClose_(std::move(onClose)) {}
  ~RecordingDevice() override { onClose_(); }
  std::string name() const override { return "recording"; }

 private:
  std::function<void()> onClose_;
};

// A screen that puts a last value in the slot as it ends.
class EndingScreen : public FlxState {
 public:
  EndingScreen(Ending* ending, std::atomic<bool>* ended) : ending_(ending), ended_(ended) {}
  void destroy() override {
    FlxG::save.data["lastScreen"] = "ending";
    ending_->record("screen ended");
    *ended_ = true;
    FlxState::destroy();
  }

 private:
  Ending* ending_;
  std::atomic<bool>* ended_;
};

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(EngineShutdown, SoundStopsThenTheScreenAndWorkersEndThenTheSlotsAreWritten) {
  Ending ending;  // outlives the harness, which waits for the worker
  std::atomic<bool> screenEnded{false};
  Harness h;
  ASSERT_TRUE(FlxG::save.bind("save", "vexa"));
  ending.slotFile = FlxG::save.filePath();
  FlxG::sound.setSystem(std::make_shared<vexa::audio::SoundSystem>([&](const auto&) {
    return std::make_unique<RecordingDevice>([&] { ending.record("sound device closed"); });
  }));
  h.start<EndingScreen>(&ending, &screenEnded);
  h.step();
  // Still busy when the game is told to quit; done only once the screen is.
  vexa::startWorker([&] {
    for (int i = 0; i < 500 && !screenEnded; ++i) std::this_thread::sleep_for(10ms);
    ending.record("worker finished");
  });

  h.app().quit(4);
  EXPECT_EQ(h.app().exec(), 4);

  EXPECT_EQ(ending.events,
            (std::vector<std::string>{"sound device closed", "screen ended", "worker finished"}));
  EXPECT_NE(readFile(ending.slotFile).find("\"lastScreen\""), std::string::npos);
  EXPECT_FALSE(FlxG::state);
  // Sounds still about after the end play on to a silent device.
  EXPECT_EQ(FlxG::sound.system().device().name(), "null");
}

TEST(EngineShutdown, WorkPostedForTheMainThreadIsDroppedAtTheEnd) {
  Harness h;
  h.start<FlxState>();
  h.step();
  bool ran = false;
  FlxG::runOnMain([&] { ran = true; });
  h.app().quit();
  h.app().exec();
  EXPECT_FALSE(ran);
  EXPECT_EQ(vexa::mainThreadQueue().pending(), 0u);
}

}  // namespace
