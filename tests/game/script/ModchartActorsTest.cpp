// Actors by id, the play screen's members, script sprites and character
// swaps, on the play's own stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "PngFile.h"
#include "ScriptFixture.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "characters/HealthIcon.h"
#include "display/FlxBar.h"
#include "display/FlxCamera.h"

namespace {

using script_test::ScriptPlay;
using Array = ScriptValue::Array;

// A PNG that only claims its size: the signature and the header chunk.
void writePngHeader(const std::filesystem::path& file, std::uint32_t width, std::uint32_t height) {
  // After the eight signature bytes come the chunk's length, 13, and its type, IHDR. The 13 bytes
  // are width and height at four bytes each and the five bytes of format that follow them.
  std::vector<unsigned char> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  // PNG stores numbers with the highest byte first: 16000 is 0x3E80 and is written as 0, 0, 62,
  // 128.
  for (std::uint32_t v : {width, height})
    for (int shift : {24, 16, 8, 0}) bytes.push_back(static_cast<unsigned char>(v >> shift));
  // The last four zeros stand where the checksum goes. No pixel data follows, so a reader can
  // learn nothing from such a file but its claimed size.
  for (unsigned char c : {8, 6, 0, 0, 0, 0, 0, 0, 0}) bytes.push_back(c);  // depth, RGBA, CRC
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // when the function returns.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// A play whose script is only a start, and a way to run chunks on it.
struct ActorPlay : ScriptPlay {
  // Starts the play during construction, so a test finds the characters, the receptors and the
  // runtime in place from its first line.
  ActorPlay() : ScriptPlay("function start() end") { start(); }
  // The name is a path below the song's folder without the extension, and may hold folders, as
  // "deep/er/pic" does.
  void picture(const std::string& name, int w, int h) {
    testing_support::writeSolidPng(folder.songData() / (name + ".png"), w, h, 0xFF336699);
  }
  std::shared_ptr<FlxBasic> actor(const char* id) { return runtime().getActorByName(id); }
  // The display list without its empty slots.
  std::vector<FlxBasic*> drawOrder() {
    // Raw pointers are enough because the lists are only compared and measured; they keep nothing
    // alive.
    std::vector<FlxBasic*> order;
    for (const auto& member : play().members)
      if (member) order.push_back(member.get());
    return order;
  }
  // This index counts the empty slots of members, so it is not a position in drawOrder. An object
  // that is not in the list gives -1.
  int slotOf(const std::shared_ptr<FlxBasic>& object) { return play().indexOf(object); }
};

TEST(ModchartActors, LookupGoesCharactersSpritesReceptorsThenMembers) {
  ActorPlay p;
  auto& play = p.play();
  const auto& receptors = PlayState::strumLineNotes->members;
  // A receptor id is read by its leading number: "3.7" and "3abc" give 3, "0x2" gives 2, and a
  // space in front is skipped. There are eight receptors, so "8" finds nothing. Names are
  // case-sensitive, and "health" gives null because that member is a number and not an object.
  const struct {
    const char* id;
    std::shared_ptr<FlxBasic> expected;
  } cases[] = {
      {"boyfriend", PlayState::boyfriend},
      {"girlfriend", PlayState::gf},
      {"dad", PlayState::dad},
      {"Dad", nullptr},
      {"0", receptors[0]},
      {"5", receptors[5]},
      {"3.7", receptors[3]},
      {"3abc", receptors[3]},
      {"0x2", receptors[2]},
      {" 7", receptors[7]},
      {"8", nullptr},
      {"9", nullptr},
      {"-1", nullptr},
      {"camHUD", play.camHUD},
      {"healthBar", play.healthBar},
      {"iconP2", play.iconP2},
      {"notes", play.notes},
      {"health", nullptr},
      {"nothing", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(p.actor(c.id), c.expected);
  }
  EXPECT_EQ(p.runtime().getActorByName(std::nullopt), nullptr);

  // A script sprite shadows the receptor of its number, not a character.
  p.picture("pic", 10, 10);
  // Both calls succeed, so a script can own a sprite called "dad"; the lookup just never gets to
  // it while the character answers first.
  ASSERT_EQ(p.run("makeSprite('pic', '5', false) makeSprite('pic', 'dad', false)").status, 0);
  EXPECT_EQ(p.actor("5"), ModchartState::luaSprites.at("5"));
  EXPECT_EQ(p.actor("dad"), PlayState::dad);
}

TEST(ModchartActors, GetPropertyGivesPlainValuesAndNilForObjects) {
  ActorPlay p;
  p.play().health = 1.25;
  // The last element counts the values returned: an unknown name yields none, so select gives 0.
  // Compared with nil it still looks like nil. The same distinction matters when the call is the
  // last argument of another function.
  const auto result = p.run(
      "return {getProperty('health'), getProperty('curSong'), getProperty('camZooming'),"
      " getProperty('camHUD') == nil, getProperty('nothing') == nil, select('#', "
      "getProperty('nothing'))}");
  ASSERT_EQ(result.status, 0) << result.error;
  EXPECT_EQ(result.value, ScriptValue(Array{1.25, "Test Song", false, true, true, 0.0}));
  // On the game's side the camera comes back as an opaque value. It turns into nil only on its way
  // to Lua, which is why the script above saw nil.
  EXPECT_EQ(p.runtime().getPropertyByName("camHUD"),
            ScriptValue(ScriptValue::Opaque{"game object"}));
  // Here an unknown name gives plain null, so the game can tell it from a member that exists but
  // has no script form.
  EXPECT_EQ(p.runtime().getPropertyByName("nothing"), ScriptValue());
}

TEST(ModchartActors, SpritesShrinkToTheGameAreaAndNeverGrow) {
  ActorPlay p;
  // The picture keeps its proportions and is scaled by the smallest of 1, 1280 / w and 720 / h.
  // For 640 x 1440 that is 720 / 1440 = 0.5, giving 320 x 720. For 3000 x 10 it is about 0.427, so
  // the height of 4.27 becomes 4.
  const struct {
    int w, h;
    int fittedW, fittedH;
  } cases[] = {{2560, 1440, 1280, 720},
               {640, 1440, 320, 720},
               {300, 200, 300, 200},
               {1280, 720, 1280, 720},
               {3000, 10, 1280, 4}};
  for (const auto& c : cases) {
    // The five cases share one play, so each needs a picture name and an id of its own.
    const std::string name = "pic" + std::to_string(c.w) + "x" + std::to_string(c.h);
    SCOPED_TRACE(name);
    p.picture(name, c.w, c.h);
    const auto made = p.run("return makeSprite('" + name + "', '" + name + "', false)");
    ASSERT_EQ(made.status, 0) << made.error;
    EXPECT_EQ(made.value, ScriptValue(name));
    const auto& sprite = ModchartState::luaSprites.at(name);
    EXPECT_EQ(sprite->frameWidth, c.fittedW);
    EXPECT_EQ(sprite->frameHeight, c.fittedH);
    EXPECT_EQ(sprite->x, 0);
    EXPECT_EQ(sprite->y, 0);
    // The sprite must be in the play's display list as well as in the map, or it would be
    // reachable by id but not drawn.
    EXPECT_GE(p.slotOf(sprite), 0);
  }
}

TEST(ModchartActors, ASpriteInAFolderAndTheSameIdTwice) {
  ActorPlay p;
  p.picture("deep/er/pic", 20, 20);
  ASSERT_EQ(p.run("makeSprite('deep/er/pic', 'a', false)").status, 0);
  // Keeps the first sprite itself, since the map will hold another object under "a" after the
  // second call.
  const auto first = ModchartState::luaSprites.at("a");
  ASSERT_EQ(p.run("makeSprite('deep/er/pic', 'a', false)").status, 0);
  const auto second = ModchartState::luaSprites.at("a");
  EXPECT_NE(first, second);
  // Both stay on screen; the id reaches only the second.
  EXPECT_GE(p.slotOf(first), 0);
  EXPECT_GE(p.slotOf(second), 0);
  EXPECT_EQ(p.actor("a"), second);
}

TEST(ModchartActors, RefusedOrMissingPicturesAreLuaErrorsAndAddNothing) {
  ActorPlay p;
  p.picture("inside", 8, 8);
  std::ofstream(p.folder.songData() / "broken.png") << "not a picture";
  // These three are refused by size. 9000 x 16 is only 144,000 pixels, far fewer than the 2560 x
  // 1440 picture accepted elsewhere in these tests, so one long side is enough for a refusal.
  writePngHeader(p.folder.songData() / "huge.png", 16000, 16000);
  writePngHeader(p.folder.songData() / "long.png", 9000, 16);
  writePngHeader(p.folder.songData() / "wide.png", 5000, 5000);
  const std::filesystem::path outside = p.folder.root() / "outside";
  testing_support::writeSolidPng(outside / "secret.png", 8, 8, 0xFFFFFFFF);
  // The names "link/secret" and "alias" contain nothing unusual. Only by following the links does
  // it show that the pictures lie outside the song's folder, which is why their message differs
  // from "refused".
  std::filesystem::create_directory_symlink(outside, p.folder.songData() / "link");
  std::filesystem::create_symlink(outside / "secret.png", p.folder.songData() / "alias.png");

  const std::size_t members = p.drawOrder().size();
  // The two names with ".." lead back to "inside", a picture that exists, so it is the form of the
  // name that is refused. The backslash is escaped twice: C++ passes two backslashes to Lua, which
  // reads them as one.
  const struct {
    const char* name;
    const char* error;
  } cases[] = {
      {"missing", "there is no image"},
      {"broken", "not an image"},
      {"huge", "too large (16000 x 16000"},
      {"long", "too large (9000 x 16"},
      {"wide", "too large (5000 x 5000"},
      {"../test-song/inside", "refused"},
      {"sub/../inside", "refused"},
      {"/etc/passwd", "refused"},
      {"a\\\\inside", "refused"},
      {"", "refused"},
      {"link/secret", "outside the song's folder"},
      {"alias", "outside the song's folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // pcall turns the error into a value, so the chunk itself ends with status 0 and brings back
    // the flag and the message in one table.
    const auto result = p.run(std::string("local ok, e = pcall(makeSprite, '") + c.name +
                              "', 'id', true) return {ok, e}");
    ASSERT_EQ(result.status, 0) << result.error;
    ASSERT_TRUE(result.value.isArray());
    EXPECT_EQ(result.value.array()[0], ScriptValue(false));
    EXPECT_NE(result.value.array()[1].string().find(c.error), std::string::npos)
        << result.value.array()[1].string();
  }
  // After twelve refusals neither the map nor the display list has grown, so a picture must pass
  // its checks before anything is added.
  EXPECT_TRUE(ModchartState::luaSprites.empty());
  EXPECT_EQ(p.drawOrder().size(), members);
  // A missing id is refused too; the folder's own picture still works.
  EXPECT_NE(p.run("makeSprite('inside')").status, 0);
  EXPECT_EQ(p.run("makeSprite('inside', 'fine', true)").status, 0);
}

TEST(ModchartActors, DrawBehindGoesJustBeforeTheCharactersOnARealStage) {
  ActorPlay p;
  // The checks from here to the curtains establish the order the test relies on: girlfriend,
  // opponent, boyfriend, curtains, from back to front. On a stage with another order the slots
  // below would prove nothing.
  ASSERT_EQ(PlayState::curStage, "stage");
  auto& play = p.play();
  ASSERT_TRUE(play.stageCurtains);
  const auto before = p.drawOrder();
  const int gfSlot = p.slotOf(PlayState::gf);
  ASSERT_LT(gfSlot, p.slotOf(PlayState::dad));
  ASSERT_LT(p.slotOf(PlayState::dad), p.slotOf(PlayState::boyfriend));
  ASSERT_LT(p.slotOf(PlayState::boyfriend), p.slotOf(play.stageCurtains));

  p.picture("backdrop", 64, 36);
  ASSERT_EQ(p.run("makeSprite('backdrop', 'behind', true)").status, 0);
  const auto behind = ModchartState::luaSprites.at("behind");
  // The sprite takes the slot of the rearmost character and moves her and what follows up by one.
  EXPECT_EQ(p.slotOf(behind), gfSlot);
  EXPECT_EQ(p.slotOf(PlayState::gf), gfSlot + 1);

  // Nothing else changed place: without the sprite the order is as before,
  // the curtains still in front of the characters.
  auto after = p.drawOrder();
  // Takes the new sprite out again, so the remaining order can be compared with the earlier list
  // as a whole.
  after.erase(std::find(after.begin(), after.end(), behind.get()));
  EXPECT_EQ(after, before);

  // Without drawBehind the sprite goes in front of everything.
  ASSERT_EQ(p.run("makeSprite('backdrop', 'front', false)").status, 0);
  EXPECT_EQ(p.drawOrder().back(), ModchartState::luaSprites.at("front").get());
}

TEST(ModchartActors, CharacterSwapsKeepThePlaceTheSlotAndTheIcons) {
  ActorPlay p;
  auto& play = p.play();
  const auto oldDad = PlayState::dad;
  const auto oldBoyfriend = PlayState::boyfriend;
  // Moves the opponent off his default place, so the position found after the swap can only have
  // been carried over from the old character.
  oldDad->setPosition(123, 45);
  const int dadSlot = p.slotOf(oldDad);
  const int boyfriendSlot = p.slotOf(oldBoyfriend);
  const auto order = p.drawOrder();
  // Remembers the player's icon, because swapping the opponent must change iconP2 alone.
  const std::string iconP1 = play.iconP1->animation.name();

  ASSERT_EQ(p.run("changeDadCharacter('eerie')").status, 0);
  ASSERT_NE(PlayState::dad, oldDad);
  EXPECT_EQ(PlayState::dad->curCharacter, "eerie");
  EXPECT_EQ(PlayState::dad->x, 123);
  EXPECT_EQ(PlayState::dad->y, 45);
  EXPECT_FALSE(PlayState::dad->isPlayer);
  EXPECT_EQ(p.slotOf(PlayState::dad), dadSlot);
  // The old character has left the display list but is not destroyed, so pointers still held to
  // it, like oldDad here, stay usable.
  EXPECT_EQ(p.slotOf(oldDad), -1);
  EXPECT_FALSE(oldDad->destroyed());
  EXPECT_EQ(play.iconP2->animation.name(), "eerie");
  EXPECT_EQ(play.iconP1->animation.name(), iconP1);
  EXPECT_EQ(p.actor("dad"), PlayState::dad);

  const double bfX = oldBoyfriend->x;
  ASSERT_EQ(p.run("changeBoyfriendCharacter('bf-pixel')").status, 0);
  EXPECT_NE(PlayState::boyfriend, oldBoyfriend);
  // The player's replacement has to be a Boyfriend and not a plain Character.
  EXPECT_TRUE(std::dynamic_pointer_cast<Boyfriend>(PlayState::boyfriend));
  EXPECT_EQ(PlayState::boyfriend->curCharacter, "bf-pixel");
  EXPECT_EQ(PlayState::boyfriend->x, bfX);
  EXPECT_EQ(p.slotOf(PlayState::boyfriend), boyfriendSlot);
  EXPECT_EQ(play.iconP1->animation.name(), "bf-pixel");
  EXPECT_EQ(play.iconP2->animation.name(), "eerie");
  // A swap replaces the object in its slot, so the number of objects drawn stays the same after
  // both.
  EXPECT_EQ(p.drawOrder().size(), order.size());

  // An id the character table does not know is made as the table makes one.
  ASSERT_EQ(p.run("changeDadCharacter('nobody-at-all')").status, 0);
  EXPECT_EQ(p.slotOf(PlayState::dad), dadSlot);
  // Builds a character directly from the same unknown id and compares the names, so the test does
  // not depend on which character the table falls back to.
  const Character plain(0, 0, "nobody-at-all", false);
  EXPECT_EQ(PlayState::dad->curCharacter, plain.curCharacter);
  // Runs five more frames, so the play also updates with the swapped characters in place.
  p.h.step(5);
}

TEST(ModchartActors, TheSpriteMapEndsWithTheRuntime) {
  ActorPlay p;
  p.picture("pic", 4, 4);
  ASSERT_EQ(p.run("makeSprite('pic', 'kept', false)").status, 0);
  ASSERT_EQ(ModchartState::luaSprites.size(), 1u);
  // A weak pointer does not keep the sprite alive. If it can still be locked at the end, something
  // other than the map owns the sprite.
  const std::weak_ptr<FlxSprite> sprite = ModchartState::luaSprites.at("kept");
  // A new runtime (a restart) empties it, and so does die.
  PlayState::luaModchart = ModchartState::createModchartState();
  EXPECT_TRUE(ModchartState::luaSprites.empty());
  // Fills the map again through the new runtime, so that die has an entry to clear.
  ASSERT_EQ(p.run("makeSprite('pic', 'kept', false)").status, 0);
  PlayState::luaModchart->die();
  EXPECT_TRUE(ModchartState::luaSprites.empty());
  // The sprites stay on their screen until it ends.
  EXPECT_FALSE(sprite.expired());
}

}  // namespace
