// The game's own demo script on its song, played to the end by botplay on
// the built content. Every function of the script is wrapped to count its
// calls and to record the errors it raises, which the play itself drops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../stages/StageFixture.h"
#include "GLScene.h"
#include "GameFolderCopy.h"
#include "PngFile.h"
#include "ScriptFixture.h"
#include "app/HeadlessWindow.h"
#include "assets/Assets.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "render/GLRenderer.h"
#include "shell/Paths.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBefore =
    "local __before = {} for k in pairs(_G) do __before[k] = true end\n";
constexpr const char* kAfter = R"(
scriptErrors = {}
scriptCalls = {}
for name, f in pairs(_G) do
  if type(f) == 'function' and not __before[name] then
    _G[name] = function(...)
      scriptCalls[name] = (scriptCalls[name] or 0) + 1
      local results = {pcall(f, ...)}
      if not results[1] then scriptErrors[#scriptErrors + 1] = name .. ': ' .. tostring(results[2]) end
      return unpack(results, 2)
    end
  end
end
)";

// The built game with the demo script wrapped.
struct DemoFolder {
  testing_support::GameFolderCopy game;
  DemoFolder() {
    const fs::path script = game.path() / "assets/data/south/modchart.lua";
    std::stringstream original;
    original << std::ifstream(script).rdbuf();
    std::ofstream(script) << kBefore << original.str() << kAfter;
  }
};

TEST(DemoModchart, SouthPlaysToItsEndUnderBotplayWithoutAScriptError) {
  DemoFolder folder;
  Harness::Options options;
  options.assetRoot = folder.game.path();
  options.framerate = 60;
  options.frameSeconds = 1.0 / 60;
  stage_test::StageHost host(stage_test::emptyChart("South"), 2, options);
  PlayState::SONG = Song::loadFromJson("south", "south");
  FlxG::save.data["botplay"] = true;
  auto& window = dynamic_cast<HeadlessWindow&>(host.h.app().window());
  window.setPosition(100, 50);
  host.start();
  ASSERT_NE(PlayState::luaModchart, nullptr);

  ScriptValue calls;
  ScriptValue::Array errors;
  bool windowNudged = false, ghostShown = false, notesPlaced = false;
  int frames = 0;
  while (host.h.is<PlayState>() && frames++ < 12000) {
    host.h.step();
    if (!PlayState::luaModchart) continue;
    const ScriptValue logged = PlayState::luaModchart->getVar("scriptErrors", "");
    if (logged.isArray()) errors = logged.array();
    if (!errors.empty()) break;
    calls = PlayState::luaModchart->getVar("scriptCalls", "");
    windowNudged |= window.x() == 106;
    const auto ghost = ModchartState::luaSprites.find("ghostSprite");
    ghostShown |= ghost != ModchartState::luaSprites.end() && ghost->second->getAlpha() > 0.5;
    for (const auto& note : host.play().notes->members)
      notesPlaced |= note && note->modifiedByLua && !note->mustPress;
  }
  EXPECT_EQ(errors, ScriptValue::Array{});
  EXPECT_TRUE(host.h.alerts().empty());
  EXPECT_FALSE(host.h.is<PlayState>()) << "the song did not end";

  ASSERT_TRUE(calls.isObject());
  for (const char* name :
       {"start", "update", "beatHit", "stepHit", "playerOneSing", "playerTwoSing", "ghostShown",
        "ghostDrifted", "zoomDone", "spinDone", "landed", "ghostGone"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(calls.object().contains(name));
  }
  EXPECT_TRUE(windowNudged);
  EXPECT_TRUE(ghostShown);
  EXPECT_TRUE(notesPlaced);
  // The window is back where it was before the song.
  EXPECT_EQ(window.x(), 100);
  EXPECT_EQ(window.y(), 50);
}

// Mid-song in a real window: the script's sprite shows behind the singers
// and the opponent's notes weave off their lanes. Set VEXA_DUMP_SCENES to
// a folder to look at the picture.
TEST(DemoModchart, MidSongTheScriptsSpriteAndNotesShowInTheWindow) {
  testing_support::GameFolderCopy game;
  Assets::setRoot(game.path());
  stage_test::loadWeekLibraries(2);
  stage_test::preparePlay(Song::loadFromJson("south", "south"), 2);
  FlxG::save.data["botplay"] = true;
  testing_support::GLScene scene(1280, 720, [] { return std::make_shared<PlayState>(); });
  scene.window->renderer().captureFrames = false;
  auto play = [] { return std::dynamic_pointer_cast<PlayState>(FlxG::state); };
  // Ten frames a second of game time (software GL is slow), to 20 s into
  // the song.
  for (int i = 0; i < 1000 && !(play() && Conductor::songPosition > 20000); ++i) {
    scene.clock->advance(0.1);
    scene.app->frame(100);
  }
  ASSERT_TRUE(play() && Conductor::songPosition > 20000);
  scene.window->renderer().captureFrames = true;
  FlxG::timeScale = 0;
  int w = 0, h = 0;
  const auto seen = scene.frame(w, h);
  if (const char* dir = std::getenv("VEXA_DUMP_SCENES"))
    testing_support::writePng(std::string(dir) + "/demo-script-south.png", w, h,
                              [&](int x, int y) { return seen[static_cast<size_t>(y) * w + x]; });

  const auto ghost = ModchartState::luaSprites.at("ghostSprite");
  EXPECT_GT(ghost->getAlpha(), 0.5);
  ghost->visible = false;
  const auto withoutGhost = scene.frame(w, h);
  FlxG::timeScale = 1;
  EXPECT_NE(seen, withoutGhost) << "the script's sprite does not show";
  bool weaving = false;
  for (const auto& note : play()->notes->members)
    weaving |= note && note->modifiedByLua && !note->mustPress;
  EXPECT_TRUE(weaving);
}

}  // namespace
