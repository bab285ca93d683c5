// The game's own demo script on its song, played to the end by botplay on
// the built content. Every function of the script is wrapped to count its
// calls and to record the errors it raises, which the play itself drops.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../stages/StageFixture.h"
#include "ScriptFixture.h"
#include "app/HeadlessWindow.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"
#include "shell/Paths.h"

namespace {

namespace fs = std::filesystem;
using testing_support::builtGameRoot;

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

// The built game seen through links, with the demo script wrapped.
struct DemoFolder {
  testing_support::TempDir dir{"vexa-demo-script"};
  DemoFolder() {
    const fs::path built = builtGameRoot();
    script_test::linkEntries(built, dir.path(), "assets");
    script_test::linkEntries(built / "assets", dir / "assets", "data");
    // The script's sprites must lie in its folder: copied, not linked.
    script_test::linkEntries(built / "assets/data", dir / "assets/data", "");
    fs::remove(dir / "assets/data/south");
    fs::copy(built / "assets/data/south", dir / "assets/data/south", fs::copy_options::recursive);
    const fs::path script = dir / "assets/data/south/modchart.lua";
    std::ifstream in(built / "assets/data/south/modchart.lua");
    std::stringstream original;
    original << in.rdbuf();
    fs::remove(script);
    std::ofstream(script) << kBefore << original.str() << kAfter;
  }
};

TEST(DemoModchart, SouthPlaysToItsEndUnderBotplayWithoutAScriptError) {
  DemoFolder folder;
  Harness::Options options;
  options.assetRoot = folder.dir.path();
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

}  // namespace
