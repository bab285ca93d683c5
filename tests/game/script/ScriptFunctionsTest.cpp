// The game functions scripts call, registered in their order.
#include <gtest/gtest.h>

#include "ScriptFixture.h"
#include "script/ScriptFunctions.h"

namespace {

// Checks the functions offered to scripts from both ends: the C++ list that registers them and a
// running script that looks them up. The table here is the expected sequence, and the list from
// ScriptFunctions::all() is compared with it as a whole, so an added, dropped, renamed or moved
// function fails the test. Four names that the table lacks are then appended, and the longer list
// is looked up in ScriptRegistry and as Lua globals. The first comparison has to come before the
// appending, because the two lists would differ afterwards.
const std::vector<std::string> kOrder = {"destroySprite",
                                         "setHudAngle",
                                         "setHealth",
                                         "setHudPosition",
                                         "getHudX",
                                         "getHudY",
                                         "setCamPosition",
                                         "getCameraX",
                                         "getCameraY",
                                         "setCamZoom",
                                         "setHudZoom",
                                         "setStrumlineY",
                                         "getRenderedNotes",
                                         "getRenderedNoteX",
                                         "getRenderedNoteY",
                                         "getRenderedNoteType",
                                         "isSustain",
                                         "isParentSustain",
                                         "getRenderedNoteParentX",
                                         "getRenderedNoteParentY",
                                         "getRenderedNoteHit",
                                         "getRenderedNoteCalcX",
                                         "anyNotes",
                                         "getRenderedNoteStrumtime",
                                         "getRenderedNoteScaleX",
                                         "setRenderedNotePos",
                                         "setRenderedNoteAlpha",
                                         "setRenderedNoteScale",
                                         "getRenderedNoteWidth",
                                         "setRenderedNoteAngle",
                                         "setActorX",
                                         "playActorAnimation",
                                         "setActorAlpha",
                                         "setActorY",
                                         "setActorAngle",
                                         "setActorScale",
                                         "setActorScaleXY",
                                         "setActorFlipX",
                                         "setActorFlipY",
                                         "getActorWidth",
                                         "getActorHeight",
                                         "getActorAlpha",
                                         "getActorAngle",
                                         "getActorX",
                                         "getActorY",
                                         "setWindowPos",
                                         "getWindowX",
                                         "getWindowY",
                                         "resizeWindow",
                                         "getScreenWidth",
                                         "getScreenHeight",
                                         "getWindowWidth",
                                         "getWindowHeight",
                                         "tweenCameraPos",
                                         "tweenCameraAngle",
                                         "tweenCameraZoom",
                                         "tweenHudPos",
                                         "tweenHudAngle",
                                         "tweenHudZoom",
                                         "tweenPos",
                                         "tweenPosXAngle",
                                         "tweenPosYAngle",
                                         "tweenAngle",
                                         "tweenCameraPosOut",
                                         "tweenCameraAngleOut",
                                         "tweenCameraZoomOut",
                                         "tweenHudPosOut",
                                         "tweenHudAngleOut",
                                         "tweenHudZoomOut",
                                         "tweenPosOut",
                                         "tweenPosXAngleOut",
                                         "tweenPosYAngleOut",
                                         "tweenAngleOut",
                                         "tweenCameraPosIn",
                                         "tweenCameraAngleIn",
                                         "tweenCameraZoomIn",
                                         "tweenHudPosIn",
                                         "tweenHudAngleIn",
                                         "tweenHudZoomIn",
                                         "tweenPosIn",
                                         "tweenPosXAngleIn",
                                         "tweenPosYAngleIn",
                                         "tweenAngleIn",
                                         "tweenFadeIn",
                                         "tweenFadeOut"};

TEST(ScriptFunctions, TheGameFunctionsComeInTheirOrderAndReachTheScript) {
  // Filled first from the registered functions and later extended, so the same vector serves the
  // order check and the lookups.
  std::vector<std::string> names;
  // The function half of each pair is dropped here. That a name leads to something callable is
  // checked further down, through the script.
  for (const auto& [name, function] : ScriptFunctions::all()) names.push_back(name);
  // Vector equality compares the length and each position. Swapping getHudX and getHudY would fail
  // here, although both would still be found by the lookups below.
  EXPECT_EQ(names, kOrder);

  // The script needs no content of its own: an empty start() is enough to bring up a runtime whose
  // globals can be inspected. The play is started before the first chunk runs in it.
  script_test::ScriptPlay run("function start() end");
  run.start();
  // With the runtime's own four, 89 names.
  for (const char* name :
       {"makeSprite", "changeDadCharacter", "changeBoyfriendCharacter", "getProperty"})
    names.push_back(name);
  // kOrder has 85 entries, and 85 + 4 = 89. A new game function therefore means a new entry in
  // kOrder and a higher number here.
  EXPECT_EQ(names.size(), 89u);
  for (const std::string& name : names) {
    // Adds the name to each failure message, since the two expectations below read the same for
    // all 89 rounds.
    SCOPED_TRACE(name);
    // Asks the registry by name. This also covers the four appended names, which the order check
    // has shown not to come from ScriptFunctions::all().
    EXPECT_TRUE(ScriptRegistry::has(name));
    // For setHealth the chunk is "return type(setHealth)". A missing global would make type()
    // answer "nil", which shows up as a plain mismatch instead of a Lua error. The function is
    // looked up but not called, so names such as destroySprite or resizeWindow have no effect
    // here.
    EXPECT_EQ(run.run("return type(" + name + ")").value, ScriptValue("function"));
  }
}

}  // namespace
