// The dialogue scenes' pictures: the speech boxes of the normal and the
// pixel songs, the speakers' portraits with their expressions, the wraith's
// face, and the background pictures the dialogue scripts name.
#include <cmath>

#include "content/Builds.h"
#include "content/City.h"
#include "content/Lettering.h"
#include "content/Modules.h"
#include "content/PixelArt.h"
#include "core/Builders.h"

namespace assetgen {

namespace {

// The speech bubble, drawn with its tail at the right. The box shows it
// mirrored, the tail towards the speakers on the left, and unmirrored for a
// speaker on the right. The body ends above the skip hint.
Image bubble(float grow, int wobble) {
  Image img(1180, 340);
  Canvas c(img);
  float k = 0.35f + 0.65f * grow;
  // Grows about the point 590, 190 and not the corner, so the bubble opens in place. At grow 0 it
  // has 0.35 of its size, at 1 all of it.
  c.push(Transform::translate(590, 190) * Transform::scale(k) * Transform::translate(-590, -190));
  Shape body =
      Shape::rect(40, 60, 1100, 232, 80) | Shape::polygon({{1010, 80}, {920, 80}, {1070, -10}});
  // The dialogue types in white, so the bubble is dark with a light rim.
  c.fill(body.expanded(12 + wobble), colors::white);
  // The three fills go from the widest in: of the 12 pixels of white, the ink covers the inner 6.
  // A wobble of 1 widens the white alone, which makes the resting bubble pulse.
  c.fill(body.expanded(6), colors::ink);
  c.fill(body, Paint::vertical(60, Color::hex(0x3A2F66), 292, Color::hex(0x1E1838)));
  c.pop();
  return img;
}

// A pixel box in the lower part of a tall frame, as the pixel songs scale it.
// Scaled and centred, it is wide enough that the typed line (from x 140 of
// the view) starts inside it, and dark, since the line types in white.
Image pixelBox(float grow, Color fill, Color rim, bool spiky, int f) {
  Image img(260, 140);
  Canvas c(img, true);
  // The height gets there before the width: at grow 0.5 the box is 125 wide, half its width, but
  // 39 of 56 high, and from about 0.72 on it has its full height.
  float w = 250 * grow, h = 56 * std::min(1.0f, grow * 1.4f);
  float x0 = 130 - w / 2, y0 = 108 - h / 2;
  // At grow 0 nothing is painted, so the first frame of a box that opens from nothing stays empty.
  if (w > 2 && h > 2) {
    Shape box = Shape::rect(x0, y0, w, h, 4);
    // Spikes start 2 pixels inside the top edge to join the box, and their tips move 2 pixels
    // sideways on odd frames. At full width there are eleven, at x 15 to 235.
    if (spiky)
      for (float x = x0 + 10; x < x0 + w - 10; x += 22)
        box = box |
              Shape::polygon({{x, y0 + 2}, {x + 12, y0 + 2}, {x + 6 + (f % 2) * 2.0f, y0 - 10}});
    c.fill(box.expanded(2), rim);
    c.fill(box, fill);
  }
  pixelOutline(img);
  return img;
}

Image evilBox(int f) {
  // Full size is reached at frame 9 of 14; the frames after that only shift the marks.
  float grow = std::min(1.0f, f / 9.0f);
  Image img = pixelBox(grow, Color::hex(0x1A0A22), Color::hex(0xFF4A6E), false, f);
  // The marks go on after pixelBox has drawn its outline, so they get none of their own. They
  // appear from frame 5 on, when the box is more than half open, three to a row at heights 80 and
  // 130.
  Canvas c(img, true);
  if (grow > 0.5f)
    for (int i = 0; i < 6; ++i)
      c.fill(Shape::rect(22 + i * 42.0f + (f % 3), 80 + (i % 2) * 50.0f, 8, 3),
             Color::hex(0xFF4A6E));
  return img;
}

Image wraithFace() {
  Image img(106, 60);
  Canvas c(img, true);
  drawWraith(c, {53, 58}, 110, 0, 0, 0, true);
  pixelOutline(img);
  return img;
}

// A speaker's bust: the figure from the waist up with one expression.
struct Expression {
  std::string prefix;
  Pose pose;
};

// An expression sets eyes, mouth, tilt and the front arm; the back arm is the same in each, and
// whatever else the pose holds stays at its default.
Pose expr(Eyes e, Mouth m, float tilt = 0, Limb front = {0.3f, 0.5f}) {
  Pose p;
  p.eyes = e;
  p.mouth = m;
  p.headTilt = tilt;
  p.armFront = front;
  p.armBack = {-0.3f, 0.6f};
  return p;
}

// The head sits high in the picture: the speech box covers its lower part.
Image bust(const Build& b, const Pose& p, float facing) {
  Image img(520, 500);
  Canvas c(img);
  // Torso, neck and head together come to 320 pixels whatever the build's size, so the busts
  // match.
  float scale = 320.0f / (b.torso + b.headR * 2 + b.neck);
  // Both sums follow drawFigure, which puts the hips at 0.95 of the leg length and the head's
  // centre 0.85 radii above the neck, so change them together. For an upright pose with a torso of
  // 110, a neck of 10 and a radius of 40, the scale is 1.6, the head's top is at 60 and the hips
  // are at about 370.
  float legs = (b.thigh + b.shin) * 0.95f * scale;
  float headTop = (b.torso + b.neck + b.headR * 1.85f) * scale;
  // Ground so that the top of the head lands about 60 pixels down.
  drawFigure(c, b, p, {260, 60 + headTop + legs}, facing, scale);
  return img;
}

// Each is an angle from straight down and a bend added at the elbow, in radians. kPoint is a
// little above level and nearly straight; kFist lifts the upper arm and folds the forearm back;
// kWave raises the whole arm forwards.
const Limb kPoint{1.9f, 0.1f}, kFist{2.6f, 1.6f}, kWave{2.8f, -0.5f};

AssetSpec portrait(const std::string& who, const Build& b, const std::vector<Expression>& list,
                   float facing = 1) {
  std::vector<AnimSpec> anims;
  for (const Expression& e : list) {
    // A copy, since the painting function may outlive the list it came from.
    Pose p = e.pose;
    // One frame for each expression, so the frame number is ignored.
    anims.push_back(AnimSpec(e.prefix, 1, [b, p, facing](int) { return bust(b, p, facing); }));
  }
  return sparrowAsset("dialogue", "images/portrait/" + who, std::move(anims), 3);
}

Build sooty() {
  // Starts from creak, so a change to that build's measures shows here too.
  Build b = builds::creak();
  b.skin = Color::hex(0x4A4458);
  b.hair = Color::hex(0x1A1822);
  b.hairStyle = Hair::Curly;
  b.hat = Hat::Horns;
  b.hatColor = Color::hex(0x1A1822);
  b.top = Color::hex(0xE8B84A);
  b.outfit = Outfit::Hoodie;
  return b;
}

Image backdrop(const std::string& name) {
  if (name == "rooftop") {
    CityStyle s;
    s.seed = 77;
    return cityScene(1280, 720, s);
  }
  // "graveyard"
  CityStyle s = spookyCity(78);
  s.density = 0.2f;
  Image img = citySky(1280, 720, s);
  // No cityLights here: the windows keep the dim panes of the skyline.
  img.draw(citySkyline(1280, 720, s), 0, 0);
  Canvas c(img);
  for (float x = 60; x < 1280; x += 150)
    c.outlined(Shape::rect(x, 560 - std::fmod(x, 50.0f), 70, 220, 34), Color::hex(0x4A5A5C),
               colors::ink, 4);
  return img;
}

}  // namespace

void addDialogueAssets(std::vector<AssetSpec>& out) {
  out.push_back(sparrowAsset(
      "shared", "images/speech_bubble_talking",
      {AnimSpec("Speech Bubble Normal Open", 6, [](int f) { return bubble(f / 5.0f, 0); }),
       AnimSpec("speech bubble normal", 2, [](int f) { return bubble(1, f); })}));
  out.push_back(sparrowAsset("default", "images/retro/pixelUI/dialogueBox-pixel",
                             {AnimSpec("Text Box Appear", 6, [](int f) {
                               // Empty at frame 0 and full from frame 4, so the last two frames
                               // hold still.
                               return pixelBox(std::min(1.0f, f / 4.0f), Color::hex(0x2A2348),
                                               Color::hex(0xF49AC2), false, f);
                             })}));
  out.push_back(sparrowAsset("default", "images/retro/pixelUI/dialogueBox-idolMad",
                             {AnimSpec("IDOL ANGRY IMPACT SPEECH", 6, [](int f) {
                               // Starts at 0.6 of its size instead of from nothing and is full
                               // from frame 4; the spikes go on moving.
                               return pixelBox(std::min(1.0f, 0.6f + f / 10.0f),
                                               Color::hex(0x3A0E1A), Color::hex(0xD82A4A), true, f);
                             })}));
  out.push_back(sparrowAsset("default", "images/retro/pixelUI/dialogueBox-evil",
                             {AnimSpec("Wraith Textbox spawn", 14, evilBox)}));
  out.push_back(imageAsset("default", "images/retro/wraithFaceForward", 106, 60, wraithFace));

  using namespace builds;
  out.push_back(portrait("bf", boyfriend(),
                         {{"Vexa bf happy", expr(Eyes::Happy, Mouth::Grin, -0.05f, kWave)},
                          {"Vexa bf grimace", expr(Eyes::Closed, Mouth::Grit, 0.1f)},
                          {"Vexa bf sweat", expr(Eyes::Wide, Mouth::Flat, 0.05f)},
                          {"Vexa bf angry", expr(Eyes::Angry, Mouth::Frown, 0, kFist)},
                          {"Vexa bf angy", expr(Eyes::Sad, Mouth::Oh, 0.2f)}},
                         -1));
  out.push_back(portrait("gf", girlfriend(),
                         {{"Vexa gf happy", expr(Eyes::Happy, Mouth::Smile)},
                          {"Vexa gf sad", expr(Eyes::Sad, Mouth::Frown, 0.15f)},
                          {"Vexa gf blush", expr(Eyes::Closed, Mouth::Smile, -0.1f)}}));
  std::vector<Expression> dadFaces = {{"Vexa dad point", expr(Eyes::Open, Mouth::Grin, 0, kPoint)},
                                      {"Vexa dad fist", expr(Eyes::Angry, Mouth::Grit, 0, kFist)},
                                      {"Vexa dad unhappy", expr(Eyes::Sad, Mouth::Frown)},
                                      {"Vexa dad smirk", expr(Eyes::Angry, Mouth::Smile)}};
  // The same list serves both outfits, since portrait only reads it.
  out.push_back(portrait("dad", dad(), dadFaces));
  out.push_back(portrait("dadchristmas", parentDad(false), dadFaces));
  // The pair of week 2 shares one portrait atlas: Groan and Creak.
  {
    // portrait takes one build, so this atlas with two is put together by hand.
    Build g = groan(), k = creak();
    std::vector<AnimSpec> anims;
    auto add = [&](const std::string& prefix, const Build& b, Pose p) {
      // g and k end with this block, so the function takes copies of the build and the pose.
      anims.push_back(AnimSpec(prefix, 1, [b, p](int) { return bust(b, p, 1); }));
    };
    add("Groan normal instance 1", g, expr(Eyes::Open, Mouth::Flat));
    add("groak happy.png", g, expr(Eyes::Happy, Mouth::Grin));
    add("Groan scared instance 1", g, expr(Eyes::Wide, Mouth::Grit));
    add("groak sad.png", g, expr(Eyes::Sad, Mouth::Frown));
    add("Creak Irritated  instance 1", k, expr(Eyes::Angry, Mouth::Flat));
    add("Creak angry instance 1", k, expr(Eyes::Angry, Mouth::Grit, 0, kFist));
    add("Creak nope  instance 1", k, expr(Eyes::Closed, Mouth::Frown, 0.2f));
    add("Creak point instance 1", k, expr(Eyes::Open, Mouth::Open, 0, kPoint));
    add("creak eye glow instance 1", k, expr(Eyes::Glow, Mouth::Grin));
    add("Groan bruh instance 1", g, expr(Eyes::Closed, Mouth::Flat, 0.2f));
    out.push_back(sparrowAsset("dialogue", "images/portrait/eerie", std::move(anims), 3));
  }
  out.push_back(portrait("monster", citrus(),
                         {{"citrus frame 1", expr(Eyes::Angry, Mouth::Grin)},
                          {"citrus frame 2", expr(Eyes::Wide, Mouth::Sing, 0.1f, kFist)}}));
  out.push_back(portrait(
      "blaze", blaze(),
      {{"Vexa blaze new dialouge shit one", expr(Eyes::Open, Mouth::Smile)},
       {"Vexa blaze new dialouge shit two", expr(Eyes::Angry, Mouth::Flat)},
       {"Vexa blaze new dialouge instance ", expr(Eyes::Angry, Mouth::Grit, 0, kFist)},
       {"Vexa blaze new dialouge shit three", expr(Eyes::Open, Mouth::Grin)},
       {"Vexa blaze new dialouge shit zorf you quillon", expr(Eyes::Angry, Mouth::Open, 0, kPoint)},
       {"Vexa blaze new dialouge shit five", expr(Eyes::Wide, Mouth::Sing, -0.1f, kWave)},
       {"Vexa blaze new dialouge shit six", expr(Eyes::Sad, Mouth::Frown, 0.15f)},
       {"Vexa blaze new dialouge shit seven", expr(Eyes::Wide, Mouth::Oh, 0.1f)}},
      -1));
  std::vector<Expression> momFaces = {{"happy", expr(Eyes::Happy, Mouth::Smile)},
                                      {"laugh", expr(Eyes::Closed, Mouth::Open, -0.2f, kWave)},
                                      {"mad", expr(Eyes::Angry, Mouth::Frown)},
                                      {"point", expr(Eyes::Open, Mouth::Grin, 0, kPoint)}};
  out.push_back(portrait("mom", mom(), momFaces));
  out.push_back(portrait("momchristmas", parentMom(false), momFaces));
  out.push_back(portrait("sooty", sooty(),
                         {{"sooty1", expr(Eyes::Open, Mouth::Smile)},
                          {"sooty2", expr(Eyes::Happy, Mouth::Open, 0, kWave)}}));

  for (const char* name : {"rooftop", "graveyard"}) {
    // Held as a string so that the lambda keeps its own copy of the name.
    std::string n = name;
    out.push_back(imageAsset("dialogue", "images/bg/" + n, 1280, 720, [n] { return backdrop(n); }));
  }
}

}  // namespace assetgen
