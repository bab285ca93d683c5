// The atlases of the character table: each id's prefixes, frame counts and
// draw offsets as the game builds them, painted with the figure rig.
#include <cmath>
#include <map>

#include "content/Builds.h"
#include "content/CharacterArt.h"
#include "content/Characters.h"
#include "content/Modules.h"
#include "content/Props.h"

namespace assetgen {

namespace {

using Offsets = std::map<std::string, std::pair<float, float>>;

// name is the key into the offset table and is not kept in the result. A name the table lacks
// leaves the offset at 0, 0, as happens for "hit" with both boyfriend tables. An empty base means
// that the frames are named after the prefix itself.
CharAnim anim(std::string prefix, Motion m, int frames, const Offsets& o, const std::string& name,
              std::string base = {}, bool looped = false) {
  CharAnim a{std::move(prefix), m, frames, 0, 0, std::move(base), looped};
  auto it = o.find(name);
  if (it != o.end()) a.ox = it->second.first, a.oy = it->second.second;
  return a;
}

// A single figure drawn by the rig.
std::function<void(Canvas&, Vec2, const CharAnim&, int)> figurePainter(Build b, float facing,
                                                                       bool mirrored,
                                                                       float scale = 1,
                                                                       Pose base = {}) {
  // The build and base pose are copied into the closure, so the painter does not depend on the
  // caller's variables.
  return [=](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
    drawFigure(c, b, framePose(facing, mirrored, a, f, base), ground, facing, scale);
  };
}

// Keys are the game's animation names and values its draw offsets. characterAtlas subtracts the
// resting offset {0, 1}: singLEFT at {36, -8} therefore moves the picture by 36 and -9.
const Offsets kBf = {
    {"idle", {0, 1}},           {"singUP", {-6, 15}},       {"singRIGHT", {-12, -8}},
    {"singLEFT", {36, -8}},     {"singDOWN", {13, -50}},    {"singUPmiss", {-6, 12}},
    {"singRIGHTmiss", {-6, 4}}, {"singLEFTmiss", {38, 0}},  {"singDOWNmiss", {6, -36}},
    {"hey", {7, -1}},           {"passOut", {14, -22}},     {"firstDeath", {57, -13}},
    {"deathLoop", {57, -17}},   {"deathConfirm", {83, 51}}, {"scared", {-4, 0}}};
// Covers the nine animations that bfCar takes from the front of the list. Its idle entry equals
// the one in kBf, which lets boyfriendArt use one resting offset for both.
const Offsets kBfCar = {{"idle", {0, 1}},
                        {"singUP", {-14, 0}},
                        {"singRIGHT", {-12, -6}},
                        {"singLEFT", {38, -11}},
                        {"singDOWN", {12, -62}},
                        {"singUPmiss", {-16, 12}},
                        {"singRIGHTmiss", {-9, -8}},
                        {"singLEFTmiss", {31, -12}},
                        {"singDOWNmiss", {7, -46}}};

// Returns the first count entries of a fixed list, so the order below matters: 9 gives idle, the
// notes and the misses, 10 adds the hey, 16 takes everything. hit appends the hit animation for a
// shorter list; with a count of 15 or more it would appear twice.
std::vector<CharAnim> boyfriendAnims(const Offsets& o, int count, bool hit) {
  // The 0 that ends a note prefix stops "BF NOTE UP" from also gathering the "BF NOTE UP MISS"
  // frames. The base is given without it, because the zero is the first digit of the frame number.
  std::vector<CharAnim> all = {
      anim("BF idle dance", Motion::Idle, 14, o, "idle"),
      anim("BF NOTE UP0", Motion::SingUp, 4, o, "singUP", "BF NOTE UP"),
      anim("BF NOTE LEFT0", Motion::SingLeft, 4, o, "singLEFT", "BF NOTE LEFT"),
      anim("BF NOTE RIGHT0", Motion::SingRight, 4, o, "singRIGHT", "BF NOTE RIGHT"),
      anim("BF NOTE DOWN0", Motion::SingDown, 4, o, "singDOWN", "BF NOTE DOWN"),
      anim("BF NOTE UP MISS", Motion::MissUp, 4, o, "singUPmiss"),
      anim("BF NOTE LEFT MISS", Motion::MissLeft, 4, o, "singLEFTmiss"),
      anim("BF NOTE RIGHT MISS", Motion::MissRight, 4, o, "singRIGHTmiss"),
      anim("BF NOTE DOWN MISS", Motion::MissDown, 4, o, "singDOWNmiss"),
      anim("BF HEY", Motion::Hey, 8, o, "hey"),
      anim("Bf passing out", Motion::PassOut, 14, o, "passOut"),
      anim("BF dies", Motion::FirstDeath, 26, o, "firstDeath"),
      anim("BF Dead Loop", Motion::DeathLoop, 12, o, "deathLoop", {}, true),
      anim("BF Dead confirm", Motion::DeathConfirm, 16, o, "deathConfirm"),
      anim("hit", Motion::Hit, 6, o, "hit"),
      anim("BF idle shaking", Motion::Scared, 4, o, "scared", {}, true),
  };
  // count must lie between 0 and 16, since a larger value would run past the end of the list.
  std::vector<CharAnim> out(all.begin(), all.begin() + count);
  // 14 is the position of "hit" in the list above and has to follow if entries are added or moved
  // before it.
  if (hit) out.push_back(all[14]);
  return out;
}

// The resting offset 0, 1 repeats the idle entry of both tables; if they differed, the idle itself
// would be shifted. The facing is also written twice, in nativeFacing and in the painter's
// argument, and both have to agree.
CharacterArt boyfriendArt(std::string key, Build b, const Offsets& o, int count, bool hit) {
  CharacterArt art;
  art.key = std::move(key);
  art.width = 700, art.height = 470;
  art.ground = {170, 460};
  art.nativeFacing = -1;  // he faces the opponent, on the left
  art.idleOx = 0, art.idleOy = 1;
  art.anims = boyfriendAnims(o, count, hit);
  art.paint = figurePainter(b, -1, false);
  return art;
}

// The girlfriend on her speaker; every animation keeps the speaker still.
CharacterArt girlfriendArt(std::string key, bool car, const Offsets& o) {
  // The resting offset must equal the danceLeft entry of the table passed in: -9 for kGf and 0 for
  // the car. With kGf, hairBlow at {45, -8} then shifts by 45 and 1.
  CharacterArt art;
  art.key = std::move(key);
  art.width = 540, art.height = 600;
  art.ground = {300, 590};
  art.nativeFacing = 1;
  art.idleOx = 0, art.idleOy = car ? 0 : -9;
  if (car) {
    art.anims = {anim("GF Dancing Beat Hair blowing CAR", Motion::DanceBeat, 31, o, "danceLeft")};
  } else {
    art.anims = {
        anim("GF Cheer", Motion::Cheer, 8, o, "cheer"),
        anim("GF left note", Motion::SingLeft, 4, o, "singLEFT"),
        anim("GF Right Note", Motion::SingRight, 4, o, "singRIGHT"),
        anim("GF Up Note", Motion::SingUp, 4, o, "singUP"),
        anim("GF Down Note", Motion::SingDown, 4, o, "singDOWN"),
        anim("gf sad", Motion::Sad, 13, o, "sad"),
        anim("GF Dancing Beat", Motion::DanceBeat, 31, o, "danceLeft"),
        anim("GF Dancing Beat Hair blowing", Motion::HairBlow, 4, o, "hairBlow", {}, true),
        anim("GF Dancing Beat Hair Landing", Motion::HairLand, 12, o, "hairFall"),
        anim("GF FEAR", Motion::Scared, 4, o, "scared", {}, true),
    };
  }
  Build b = builds::girlfriend();
  // The speaker and the figure are both placed from ground, so the offset shift moves them
  // together and the speaker stays put on screen.
  art.paint = [b, car](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
    // The speaker jumps to 1 at frames 0, 15 and 30 and dies away between them: frame 3 gives
    // about 0.37 and frame 14 about 0.01. That makes two beats in the 31 frames, one for each side
    // of the dance.
    float bump = a.motion == Motion::DanceBeat ? std::exp(-(f % 15) / 3.0f) : 0.0f;
    drawSpeaker(c, {ground.x, ground.y - 190}, 330, 190, bump);
    Pose p = seatedPose(a.motion, f, a.frames);
    // The cap keeps her close to the speaker, which does not rise with her.
    p.jump = std::min(p.jump, 8.0f);
    // Replaces the swing of the pose with a steady wind that runs through -1.0, -1.15 and -1.3
    // every three frames.
    if (car) p.hairSwing = -1.0f - 0.15f * (f % 3);
    drawFigure(c, b, p, {ground.x - 30, ground.y - 190}, 1, 1.0f);
  };
  return art;
}

// Both dances use the "GF Dancing Beat" frames and just danceLeft is looked up, so the danceRight
// offset has to stay equal to it; one set of frames cannot be aligned to two offsets.
const Offsets kGf = {{"cheer", {0, 0}},       {"sad", {-2, -2}},      {"danceLeft", {0, -9}},
                     {"danceRight", {0, -9}}, {"singUP", {0, 4}},     {"singRIGHT", {0, -20}},
                     {"singLEFT", {0, -19}},  {"singDOWN", {0, -20}}, {"hairBlow", {45, -8}},
                     {"hairFall", {0, -9}},   {"scared", {-2, -17}}};

// An opponent drawn by the rig alone.
CharacterArt figureArt(std::string key, int w, int h, Vec2 ground, std::vector<CharAnim> anims,
                       std::function<void(Canvas&, Vec2, const CharAnim&, int)> paint) {
  // Leaves the resting offset at 0, 0 and the figure unmirrored, so a caller's idle entry must be
  // {0, 0} for the shifts to come out right. The dad, mom and citrus tables keep to this.
  CharacterArt art;
  art.key = std::move(key);
  art.width = w, art.height = h;
  art.ground = ground;
  art.anims = std::move(anims);
  art.paint = std::move(paint);
  return art;
}

// The motion and the offset key of an entry always name the same side, while the prefix may name
// the other: the "RIGHT" frames show SingLeft with the singLEFT offset. Changing one of the pair
// without the other would misplace the feet.
CharacterArt dadArt() {
  Offsets o = {{"idle", {0, 0}},
               {"singUP", {-6, 53}},
               {"singLEFT", {40, 13}},
               {"singRIGHT", {3, 27}},
               {"singDOWN", {0, -30}}};
  // The looped flag makes framePose hold each sung pose and move just the mouth and height. It has
  // no effect on the idle, which is not a sing motion and plays its 14 frames.
  return figureArt("images/characters/dadAssets", 560, 560, {180, 550},
                   {anim("Dad idle dance", Motion::Idle, 14, o, "idle", {}, true),
                    anim("Dad Sing Note UP", Motion::SingUp, 4, o, "singUP", {}, true),
                    anim("Dad Sing Note DOWN", Motion::SingDown, 4, o, "singDOWN", {}, true),
                    anim("Dad Sing Note RIGHT", Motion::SingLeft, 4, o, "singLEFT", {}, true),
                    anim("Dad Sing Note LEFT", Motion::SingRight, 4, o, "singRIGHT", {}, true)},
                   figurePainter(builds::dad(), 1, false));
}

// The offsets reach from 0 to 149 across and from -164 to 88 down, so the 520 x 540 room becomes a
// 669 x 792 frame. The idle stands at y 530 + 164 = 694 and singDOWN at 530.
CharacterArt momArt() {
  // Aligned for the car version, which the week's charts use.
  Offsets o = {{"idle", {0, 0}},
               {"singUP", {18, 88}},
               {"singRIGHT", {50, -66}},
               {"singLEFT", {149, -28}},
               {"singDOWN", {15, -164}}};
  // "Mom Left Pose" and "Mom Pose Left" are two different animations: the first sings left, the
  // second right.
  return figureArt("images/characters/momAssets", 520, 540, {250, 530},
                   {anim("Mom Idle", Motion::Idle, 16, o, "idle"),
                    anim("Mom Up Pose", Motion::SingUp, 4, o, "singUP"),
                    anim("MOM DOWN POSE", Motion::SingDown, 4, o, "singDOWN"),
                    anim("Mom Left Pose", Motion::SingLeft, 4, o, "singLEFT"),
                    anim("Mom Pose Left", Motion::SingRight, 4, o, "singRIGHT")},
                   figurePainter(builds::mom(), 1, false));
}

// Uses its own painter in place of figurePainter because the face has to be set again after the
// pose is made.
CharacterArt citrusArt() {
  Offsets o = {{"idle", {0, 0}},
               {"singUP", {-119, 31}},
               {"singRIGHT", {44, -41}},
               {"singLEFT", {-120, -38}},
               {"singDOWN", {92, -63}}};
  Build b = builds::citrus();
  return figureArt("images/characters/citrus", 560, 620, {270, 610},
                   {anim("Citrus IDLE", Motion::Idle, 14, o, "idle"),
                    anim("Citrus UP", Motion::SingUp, 4, o, "singUP"),
                    anim("Citrus DOWN", Motion::SingDown, 4, o, "singDOWN"),
                    anim("Citrus RIGHT", Motion::SingRight, 4, o, "singRIGHT"),
                    anim("Citrus LEFT", Motion::SingLeft, 4, o, "singLEFT")},
                   [b](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
                     Pose base;
                     base.eyes = Eyes::Angry;
                     base.mouth = Mouth::Grin;
                     Pose p = framePose(1, false, a, f, base);
                     // Singing alternates between Sing on even frames and Grin on odd ones, so the
                     // grin keeps coming back during a note. Other motions keep the mouth that
                     // framePose returns.
                     if (isSing(a.motion)) p.mouth = f % 2 ? Mouth::Grin : Mouth::Sing;
                     // Set once more after framePose, so that the eyes stay angry whatever the
                     // motion does to them.
                     p.eyes = Eyes::Angry;
                     drawFigure(c, b, p, ground, 1, 1.0f);
                   });
}

// Because the picture is shown flipped, characterAtlas negates the horizontal shifts: singRIGHT at
// -28 moves the drawing by 28 and singLEFT at 19 by -19. Vertical shifts keep their sign. The
// painter is told of the flip through its own argument, which has to match shownMirrored.
CharacterArt blazeArt() {
  Offsets o = {{"idle", {0, 0}},
               {"singUP", {9, 47}},
               {"singRIGHT", {-28, -11}},
               {"singLEFT", {19, 2}},
               {"singDOWN", {-15, -78}}};
  CharacterArt art;
  art.key = "images/characters/Blaze";
  art.width = 500, art.height = 520;
  art.ground = {250, 510};
  art.nativeFacing = -1;  // drawn facing left; the game flips it to face the player
  art.shownMirrored = true;
  // As with the boyfriend, the final 0 belongs to the frame number and the base leaves it out. The
  // prefixes differ in their capitals ("blaze Up", "Blaze Down") and have to stay spelled as the
  // game asks for them.
  art.anims = {anim("Blaze Idle Dance", Motion::Idle, 14, o, "idle", {}, true),
               anim("blaze Up note0", Motion::SingUp, 4, o, "singUP", "blaze Up note"),
               anim("Blaze Down Note0", Motion::SingDown, 4, o, "singDOWN", "Blaze Down Note"),
               anim("Blaze Note Right0", Motion::SingLeft, 4, o, "singLEFT", "Blaze Note Right"),
               anim("Blaze NOTE LEFT0", Motion::SingRight, 4, o, "singRIGHT", "Blaze NOTE LEFT")};
  art.paint = figurePainter(builds::blaze(), -1, true);
  return art;
}

// Two figures side by side; in each animation one of them leads.
CharacterArt eerieArt() {
  // The two dance entries are equal because one set of dance frames serves both. The sing offsets
  // spread by 260 across and 156 down, which turns the 600 x 380 room into an 860 x 536 frame.
  Offsets o = {{"danceLeft", {0, 0}},      {"danceRight", {0, 0}},   {"singUP", {-20, 26}},
               {"singRIGHT", {-130, -14}}, {"singLEFT", {130, -10}}, {"singDOWN", {-50, -130}}};
  CharacterArt art;
  art.key = "images/characters/creakers";
  art.width = 600, art.height = 380;
  art.ground = {300, 370};
  art.idleOx = 0, art.idleOy = 0;
  art.anims = {anim("eerie UP NOTE", Motion::SingUp, 4, o, "singUP"),
               anim("eerie DOWN note", Motion::SingDown, 4, o, "singDOWN"),
               anim("note sing left", Motion::SingLeft, 4, o, "singLEFT"),
               anim("eerie sing right", Motion::SingRight, 4, o, "singRIGHT"),
               anim("eerie dance idle", Motion::DanceBeat, 15, o, "danceLeft")};
  Build left = builds::creak(), right = builds::groan();
  art.paint = [left, right](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
    Pose base;
    Pose p;
    if (a.motion == Motion::DanceBeat) {
      // Frames 0-7 one way, 8-14 the other, at half the usual rate.
      int mapped = f < 8 ? f * 2 : 15 + (f - 8) * 2;
      // Fifteen drawn frames sample a 31-frame dance: 3 becomes 6, 7 becomes 14, 8 becomes 15 and
      // 14 becomes 27. The frame count in the animation list and this mapping have to change
      // together.
      p = motionPose(Motion::DanceBeat, std::min(mapped, 29), 31, base, 1, false);
      // The pair stands on the ground, so any sitting in the dance pose is removed.
      p.sit = 0;
      // The right figure gets the same pose with the head tilted the opposite way, so the two do
      // not move as exact copies.
      Pose q = p;
      q.headTilt = -q.headTilt;
      drawFigure(c, left, p, ground + Vec2{-120, 0}, 1, 1.0f);
      drawFigure(c, right, q, ground + Vec2{120, 0}, 1, 1.0f);
      return;
    }
    p = motionPose(a.motion, f, a.frames, base, 1, false);
    // The one who is not singing is frozen at idle frame 4 of 14 but takes over the singer's look,
    // so both look the same way.
    Pose idle = motionPose(Motion::Idle, 4, 14, base, 1, false);
    idle.look = p.look;
    // Left and up notes are led by the figure on the left, down and right notes by the one on the
    // right.
    bool leftLeads =
        singDirection(a.motion) == ScreenDir::Left || singDirection(a.motion) == ScreenDir::Up;
    drawFigure(c, left, leftLeads ? p : idle, ground + Vec2{-120, 0}, 1, 1.0f);
    drawFigure(c, right, leftLeads ? idle : p, ground + Vec2{120, 0}, 1, 1.0f);
  };
  return art;
}

// Both versions share the animations and offsets; creepy changes the colours and the face. The
// "-alt" keys are the mother's notes, looked up apart from the father's because some differ by a
// pixel or two.
CharacterArt parentsArt(std::string key, bool creepy) {
  Offsets o = {{"idle", {0, 0}},
               {"singUP", {-47, 24}},
               {"singRIGHT", {-1, -23}},
               {"singLEFT", {-30, 16}},
               {"singDOWN", {-31, -29}},
               {"singUP-alt", {-47, 24}},
               {"singRIGHT-alt", {-1, -24}},
               {"singLEFT-alt", {-30, 15}},
               {"singDOWN-alt", {-30, -27}}};
  CharacterArt art;
  art.key = std::move(key);
  art.width = 820, art.height = 580;
  art.ground = {400, 570};
  art.anims = {anim("Parent Christmas Idle", Motion::Idle, 14, o, "idle"),
               anim("Parent Up Note Dad", Motion::SingUp, 4, o, "singUP"),
               anim("Parent Down Note Dad", Motion::SingDown, 4, o, "singDOWN"),
               anim("Parent Left Note Dad", Motion::SingLeft, 4, o, "singLEFT"),
               anim("Parent Right Note Dad", Motion::SingRight, 4, o, "singRIGHT"),
               anim("Parent Up Note Mom", Motion::SingUp, 4, o, "singUP-alt"),
               anim("Parent Down Note Mom", Motion::SingDown, 4, o, "singDOWN-alt"),
               anim("Parent Left Note Mom", Motion::SingLeft, 4, o, "singLEFT-alt"),
               anim("Parent Right Note Mom", Motion::SingRight, 4, o, "singRIGHT-alt")};
  Build dad = builds::parentDad(creepy), mom = builds::parentMom(creepy);
  art.paint = [dad, mom, creepy](Canvas& c, Vec2 ground, const CharAnim& a, int f) {
    Pose base;
    if (creepy) base.eyes = Eyes::Glow, base.mouth = Mouth::Grin;
    // The singer is read from the prefix, so a renamed animation must keep "Mom" exactly when she
    // is the one who sings.
    bool momSings = a.prefix.find("Mom") != std::string::npos;
    Pose act = motionPose(a.motion, f, a.frames, base, 1, false);
    // During a note the other parent holds idle frame 6. During the idle both poses come from the
    // same frame f of 14, so the parents move together; the fixed 14 has to match the frame count
    // of the idle entry.
    Pose rest = motionPose(Motion::Idle, a.motion == Motion::Idle ? f : 6, 14, base, 1, false);
    // Forced after the poses are made so that a motion cannot replace the glow. The mouth is left
    // alone and can still move with the singing.
    if (creepy) act.eyes = rest.eyes = Eyes::Glow;
    drawFigure(c, dad, momSings ? rest : act, ground + Vec2{-150, 0}, 1, 0.95f);
    drawFigure(c, mom, momSings ? act : rest, ground + Vec2{170, 0}, 1, 0.95f);
  };
  return art;
}

}  // namespace

// Describes the characters without painting anything; the painters run later, frame by frame.
std::vector<CharacterArt> smoothCharacters() {
  std::vector<CharacterArt> all;
  // The number is how many entries of the boyfriend list the atlas holds: 16 here, up to the hey
  // for Christmas, and for the car the first nine with the hit added.
  all.push_back(boyfriendArt("images/characters/bf", builds::boyfriend(), kBf, 16, false));
  all.push_back(
      boyfriendArt("images/characters/bfChristmas", builds::boyfriendChristmas(), kBf, 10, false));
  all.push_back(boyfriendArt("images/characters/bfCar", builds::boyfriend(), kBfCar, 9, true));
  all.push_back(girlfriendArt("images/characters/gf", false, kGf));
  // The temporary offset table is enough, since girlfriendArt copies the numbers into the
  // animations and its painter does not keep a reference to it.
  all.push_back(girlfriendArt("images/characters/gfCar", true, {{"danceLeft", {0, 0}}}));
  all.push_back(dadArt());
  all.push_back(eerieArt());
  all.push_back(momArt());
  all.push_back(citrusArt());
  all.push_back(blazeArt());
  all.push_back(parentsArt("images/characters/parents", false));
  all.push_back(parentsArt("images/characters/Parents_assets", true));
  return all;
}

// The descriptions are temporaries that end with each loop, which works because characterAtlas
// copies the painter and animation data into the spec.
void addCharacterAssets(std::vector<AssetSpec>& out) {
  for (const CharacterArt& art : smoothCharacters()) out.push_back(characterAtlas(art));
  for (const CharacterArt& art : pixelCharacters()) out.push_back(characterAtlas(art));
  // The mall stage only puts this picture into the bitmap cache before the
  // opponent turns creepy; nothing shows it, so a group picture does.
  Build dad = builds::parentDad(true), mom = builds::parentMom(true);
  // The builds are captured by value because this function returns before the picture has to be
  // drawn. The feet stand at y 550 in a picture 560 high, 240 pixels apart.
  out.push_back(imageAsset("default", "images/characters/parents-creepy", 640, 560, [dad, mom] {
    Image img(640, 560);
    Canvas c(img);
    Pose p;
    p.eyes = Eyes::Glow;
    p.mouth = Mouth::Grin;
    drawFigure(c, dad, p, {200, 550}, 1, 0.9f);
    drawFigure(c, mom, p, {440, 550}, 1, 0.9f);
    return img;
  }));
}

}  // namespace assetgen
