/*
 * Shows a loading picture with a status text while a worker thread prepares the song list, sounds
 * and title art, then switches to the title screen. Settings, status changes and the final switch
 * are posted to the main thread through FlxG::runOnMain, with the switch posted last. Each guarded
 * step reports its own failure, so the following steps still run. The worker uses this object
 * directly, so the object must not go away before the thread is joined.
 */
#include "shell/Init.h"

#include <exception>

#include "app/Application.h"
#include "assets/Assets.h"
#include "base/Log.h"
#include "charts/Replay.h"
#include "charts/ReplaySettings.h"
#include "controls/PlayerSettings.h"
#include "core/FlxG.h"
#include "display/FlxGraphic.h"
#include "display/FlxSprite.h"
#include "display/FlxText.h"
#include "menus/FreeplayState.h"
#include "menus/StoryMenuState.h"
#include "menus/TitleState.h"
#include "online/NG.h"
#include "presence/Discord.h"
#include "shell/Highscore.h"
#include "shell/Paths.h"
#include "shell/TarnEngineData.h"

// Being static, it keeps the text object alive after the screen is gone, until resetStatics() or
// the next create() replaces it.
std::shared_ptr<FlxText> Init::loadTxt;

void Init::resetStatics() {
  loadTxt = nullptr;
}

// The last number of a row is the index of the week flag that unlocks it; -1 needs no flag, so the
// Tutorial row is never held back.
const std::vector<Init::FreeplayRow> Init::freeplayRows = {
    {{"Tutorial"}, 1, {"gf"}, -1},
    {{"Hopscotch", "Fresh", "Faceoff"}, 1, {"dad"}, 1},
    {{"Creakers", "South", "Illusion"}, 2, {"eerie", "eerie", "monster"}, 2},
    {{"Blaze", "Metro", "Blasted"}, 3, {"blaze"}, 3},
    {{"Velvet-Gloves", "High", "Diva"}, 4, {"mom"}, 4},
    {{"Cider", "Wassail", "Hallucination"},
     5,
     {"parents-christmas", "parents-christmas", "monster-christmas"},
     5},
};

const std::vector<std::string> Init::missSounds = {"missnote1", "missnote2", "missnote3"};

const std::vector<std::string> Init::statusTexts = {"initialized game", "Loading Songs",
                                                    "Loading Sounds", "Loaded Everything"};

namespace {
// Logs a failed start-up step and shows it in a message box; start-up goes on.
void reportFailure(const std::string& step, const std::string& message) {
  const std::string text = "Start-up could not " + step + ": " + message;
  trace(text);
  // This may be called from the worker, so the message box is left to the main thread. The text is
  // captured by copy because this function can return before the box is shown.
  FlxG::runOnMain([text] {
    if (Application::current && Application::current->hasWindow())
      Application::current->window().alert(text, "Error");
  });
}

// An exception that left the worker's thread function would end the program through
// std::terminate, so both handlers are needed, the second for anything not derived from
// std::exception.
void guarded(const std::string& step, const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& e) {
    reportFailure(step, e.what());
  } catch (...) {
    reportFailure(step, "unknown error");
  }
}

bool weekUnlocked(int week) {
  const auto& flags = StoryMenuState::weekUnlocked;
  // The negative case is settled before the cast to size_t, and an index past the end of the flags
  // counts as locked.
  return week < 0 || (static_cast<size_t>(week) < flags.size() && flags[week]);
}
}  // namespace

Init::Init(std::shared_ptr<TransitionData> transIn, std::shared_ptr<TransitionData> transOut)
    : FlxUIState(std::move(transIn), std::move(transOut)) {}

Init::~Init() {
  // Destroying a std::thread that is still joinable calls std::terminate, so a screen that never
  // went through destroy() waits here.
  if (worker_.joinable()) worker_.join();
}

void Init::create() {
  loadingImage = std::make_shared<FlxSprite>(0, 0, Paths::image("backwall", "shared"));
  loadingImage->updateHitbox();
  loadingImage->screenCenter();
  loadingImage->antialiasing = true;
  add(loadingImage);

  loadTxt = std::make_shared<FlxText>(0, 0, 0, statusTexts[0], 30);
  loadTxt->setFormat(Paths::font("vcr.ttf"), 16, 0xFFFFFFFF, FlxTextAlign::RIGHT,
                     FlxTextBorderStyle::OUTLINE, 0xFF000000);
  loadTxt->screenCenter(FlxAxes::X);
  loadTxt->setAlignment(FlxTextAlign::RIGHT);
  loadTxt->y = 600;
  loadTxt->x = 0;
  add(loadTxt);

  trace("starting caching..");
  // Set before the thread starts, because setStatus() and end() read it from the worker. It cannot
  // be set in the constructor, where shared_from_this() does not work yet.
  self_ = std::static_pointer_cast<Init>(shared_from_this());
  worker_ = std::thread([this] { cache(); });
  FlxUIState::create();
}

void Init::destroy() {
  // The worker's last act is posting the switch, so this wait is short.
  if (worker_.joinable()) worker_.join();
  FlxUIState::destroy();
}

void Init::cache() {
  // Does not wait for the settings: they are only posted, so the steps below may run before they
  // are applied.
  initSettings();
  setStatus(statusTexts[1]);
  for (const auto& row : freeplayRows) {
    if (!weekUnlocked(row.unlockedBy)) continue;
    // Guarded row by row, so a week that fails leaves the others listed; a single bad song is only
    // logged by the callback.
    guarded("list the songs of week " + std::to_string(row.week), [&] {
      FreeplayState::addWeek(row.songs, row.week, row.characters,
                             [](const std::string& song, const std::exception& e) {
                               trace("Skipped the song ", song, ": ", e.what());
                             });
    });
  }
  setStatus(statusTexts[2]);
  for (const auto& key : missSounds) {
    guarded("cache the sound " + key, [&] {
      const std::string path = Paths::sound(key, "shared");
      // A sound listed under either type is accepted, and one that is missing is skipped without a
      // message.
      if (Assets::exists(path, AssetType::SOUND) || Assets::exists(path, AssetType::MUSIC))
        FlxG::sound.cache(path);
    });
  }
  guarded("load the title's music and art", [] {
    // Made here, perhaps before the settings step turned persistence on, the
    // graphics take the flag every graphic has by the time the title comes.
    FlxG::runOnMain([art = TitleState::preload()] {
      for (const auto& graphic : art)
        graphic->persist = graphic->persist || FlxGraphic::defaultPersist;
    });
  });
  setStatus(statusTexts[3]);
  trace("Finished caching...");
  end();
}

void Init::initSettings() {
  guarded("create the replay folder", [] { Replay::createReplayFolder(); });
  FlxG::runOnMain(&Init::applySettings);
}

void Init::applySettings() {
  // Comes first because later steps, such as Highscore::load(), read FlxG::save.
  guarded("bind the save slot", [] { FlxG::save.bind("save", "vexa"); });
  guarded("start chat presence", [] { DiscordClient::initialize(); });
  guarded("register the exit listener", [] {
    if (Application::current)
      Application::current->onExit.push_back([](int) {
        DiscordClient::shutdown();
        // Its request thread is joined here, not at static teardown, where a
        // request in hand would post into a queue already gone.
        online::NG::core.reset();
      });
  });
  guarded("set up the controls", [] { PlayerSettings::init(); });
  guarded("restore the settings of a replay cut short", [] { ReplaySettings::restore(); });
  guarded("fill the save defaults", [] { TarnEngineData::initSave(); });
  guarded("load the high scores", [] { Highscore::load(); });
  FlxG::sound.setVolume(1);
  FlxG::sound.muted = false;
  FlxG::fixedTimestep = false;
  FlxG::mouse.setUseSystemCursor(true);
  FlxG::mouse.setVisible(false);
  FlxG::autoPause = false;
  FlxGraphic::defaultPersist = true;
  FlxG::worldBounds.set(0, 0, 0, 0);
}

void Init::setStatus(const std::string& text) {
  // The weak pointer does not keep the screen alive while the task waits; if the screen is gone by
  // then, the text is dropped.
  FlxG::runOnMain([weak = self_, text] {
    if (auto screen = weak.lock()) screen->showStatus(text);
  });
}

void Init::showStatus(const std::string& text) {
  if (loadTxt) loadTxt->setText(text);
}

void Init::end() {
  FlxG::runOnMain([weak = self_] {
    auto screen = weak.lock();
    // Another state may have taken over before this task runs, and switching then would throw that
    // state out.
    if (!screen || FlxG::state != screen) return;
    FlxG::switchState(std::make_shared<TitleState>());
  });
}
