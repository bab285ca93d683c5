// The front end's pictures: the title scene, logo and prompt, the loading
// screen's logo and dancer, the main menu's items and backdrop, the credits,
// the week menu's titles, characters and controls, and the alternative
// pause screen.
#include <cmath>

#include "content/Builds.h"
#include "content/City.h"
#include "content/FontFiles.h"
#include "content/Lettering.h"
#include "content/Modules.h"
#include "content/Poses.h"
#include "content/Props.h"
#include "core/Builders.h"
#include "paint/Canvas.h"

namespace assetgen {

namespace {

constexpr int kMenuW = 2600, kMenuH = 900;
constexpr int kMenuCityH = 1360;

// The one style shared by the sky, skyline, lights and combined scenes. Layers registered as
// separate images are painted from the same settings, so a change made here reaches them together.
CityStyle menuCity() {
  return CityStyle{};
}

// "ZBZ" over a big "VEXA".
Image logo(float bump) {
  // The canvas stays the same size whatever the bump. At 1.06, the largest value the animation
  // passes, the plate's half width is 470 * 1.06 = 498.2 of the 500 pixels on each side, so a
  // stronger bump would be cut off.
  Image img(1000, 580);
  WordStyle big;
  big.font = kRoundFont;
  big.size = static_cast<int>(300 * bump);
  big.top = Color::hex(0xFF5FD2);
  big.bottom = Color::hex(0x4AD8FF);
  big.outlineWidth = 14;
  big.shadow = 12;
  big.tracking = 6;
  Image word = wordArt("VEXA", big);
  // Copied after the big style is complete, so font, outline colour and tracking carry over and
  // only what differs is set below.
  WordStyle small = big;
  small.size = static_cast<int>(96 * bump);
  small.top = Color::hex(0xFFF27A);
  small.bottom = Color::hex(0xFF9A3A);
  small.outlineWidth = 9;
  small.shadow = 7;
  Image zbz = wordArt("ZBZ", small);
  Canvas c(img);
  float cx = 500, cy = 330;
  c.fill(Shape::ellipse({cx, cy}, 470 * bump, 230 * bump), Color::hex(0x241B46).withAlpha(0.65f));
  c.edge(Shape::ellipse({cx, cy}, 470 * bump, 230 * bump), Color::hex(0x4AD8FF), 6);
  img.draw(word, static_cast<int>(cx - word.width() / 2),
           static_cast<int>(cy - word.height() / 2 + 30 * bump));
  // Placed from the big word's height, and drawn last so that it lies in front. Its lower edge
  // ends 0.45 of its own height below cy - word.height() / 2, while the big word starts 30 * bump
  // below that line: a small word 100 pixels high overlaps by 45 - 30 = 15 pixels at bump 1.
  img.draw(zbz, static_cast<int>(cx - zbz.width() / 2),
           static_cast<int>(cy - word.height() / 2 - zbz.height() * 0.55f));
  return img;
}

// Paints one frame of the title prompt: a slow colour pulse while waiting, a hard flicker once
// pressed. Both go through the same fixed canvas, so switching between the two animations does not
// move the prompt.
Image pressEnter(bool pressed, int f) {
  WordStyle s;
  s.size = 92;
  s.font = kRoundFont;
  // One full cycle takes 12 frames, the length registered for the waiting animation, so the loop
  // has no jump. The pulse is 0.5 at frame 0, 1 at frame 3 and 0 at frame 9.
  float pulse = 0.5f + 0.5f * std::sin(f / 12.0f * 2 * kPi);
  if (pressed) {
    // Odd and even frames swap between two colour pairs. The animation has 6 frames, an even
    // number, so the alternation also holds where it wraps round.
    s.top = f % 2 ? colors::white : Color::hex(0x8AF8FF);
    s.bottom = f % 2 ? Color::hex(0xFFF27A) : colors::white;
  } else {
    s.top = Color::hex(0x8AF8FF).mix(colors::white, pulse * 0.5f);
    s.bottom = Color::hex(0x2F6BFF).mix(Color::hex(0x8A5BFF), pulse);
  }
  // The title scales the prompt to 1100 pixels about its centre, which sits
  // at 300 + width / 2: 680 pixels wide puts it in the middle of the view.
  Image img = wordArtOn(pressed ? "ENTER PRESSED" : "Press Enter to Begin", s, 680, 96);
  if (pressed) img.glow(Color::hex(0xFFFFFF), 10, 0.8f);
  return img;
}

Image dancingGirl(int f) {
  Image img(440, 600);
  Canvas c(img);
  // Jumps to 1 on every 15th frame and then decays, to about 0.72 one frame later and 0.26 after
  // four. In the 31 frames registered, the beats fall on 0, 15 and 30.
  float bump = std::exp(-(f % 15) / 3.0f);
  // The speaker goes first because the seated figure has to cover it; both are placed at y 400.
  drawSpeaker(c, {220, 400}, 330, 190, bump);
  drawFigure(c, builds::girlfriend(), seatedPose(Motion::DanceBeat, f, 31), {190, 400}, 1, 1.0f);
  return img;
}

Image menuItem(const std::string& word, bool selected, int f) {
  WordStyle s;
  s.font = kRoundFont;
  s.size = 120;
  if (selected) {
    s.top = colors::white;
    s.bottom = Color::hex(0xFFF6C0);
    s.outline = Color::hex(0xFF4DB8);
  } else {
    s.top = Color::hex(0xFFC83A);
    s.bottom = Color::hex(0xFF6A1A);
  }
  // On frame 1 the word sits 3 pixels higher. The canvas size is the same for selected and plain
  // items, which keeps the two looks aligned when one replaces the other.
  Image img = wordArtOn(word, s, 760, 190, 0, f == 1 ? -3.0f : 0.0f);
  // The glow breathes with the same frame number: strength 0.9 on frame 0 and 1.0 on frame 1.
  if (selected) img.glow(Color::hex(0xFF7AE0), 12, 0.9f + 0.1f * f);
  return img;
}

Image banner() {
  Image img(900, 300);
  Canvas c(img);
  c.outlined(Shape::polygon({{40, 60}, {880, 20}, {860, 240}, {20, 280}}),
             Paint::linear({0, 0}, Color::hex(0xFF5FD2), {900, 300}, Color::hex(0x6A4AFF)),
             colors::ink, 8);
  WordStyle s;
  s.font = kRoundFont;
  s.size = 110;
  s.top = colors::white;
  s.bottom = Color::hex(0xFFF27A);
  Image w = wordArt("LET'S GO!", s);
  // The corners of the slanted plate average out at (450, 150), the canvas centre, so centring the
  // word there also centres it on the plate.
  img.draw(w, 450 - w.width() / 2, 150 - w.height() / 2);
  return img;
}

// An entry's position decides its card's place in the grid and its looks, and its text doubles as
// the name of the card's animation. The hair table in creditCard and the loops over the cards also
// count to nine, so a change in length has to be made in all of them.
const char* const kContributors[9] = {"Fessik",  "Sunwick",  "Driftlace", "Mordo", "Quillon",
                                      "Ashvane", "Thimbrel", "Pallow",    "Ruvo"};

// The credits sheet lies at (-600, -90): what shows is x 600..1880, y 90..810.
Vec2 cardPos(int i) {
  // Three cards to a row, 400 apart across and 190 down. Card 5 is column 2, row 1, at (1480,
  // 420). With cards of 360 x 160, the last one ends at (1840, 770), still inside the part that
  // shows.
  return {680.0f + (i % 3) * 400, 230.0f + (i / 3) * 190};
}

// Paints a single card on a canvas as large as the whole sheet. Plain and lit cards therefore
// share one set of coordinates: creditsUnselected can stack them at 0, 0, and a lit card falls
// exactly over its plain twin.
Image creditCard(int i, bool lit, int f) {
  Image img(1900, 820);
  Canvas c(img);
  Vec2 p = cardPos(i);
  // The frame number matters only for a lit card, whose border alternates between pink on frame 0
  // and yellow on frame 1.
  Color frame = lit ? (f ? Color::hex(0xFFF27A) : Color::hex(0xFF5FD2)) : Color::hex(0x3A3460);
  c.outlined(Shape::rect(p.x, p.y, 360, 160, 18),
             Paint::vertical(p.y, Color::hex(0x2A2450), p.y + 160, Color::hex(0x161230)), frame,
             lit ? 8.0f : 4.0f);
  Build b = builds::boyfriend();
  // A different look for each: hair and colours turn with the index.
  const Color hair[9] = {Color::hex(0xE84A5F), Color::hex(0xFFD23F), Color::hex(0x4AD8FF),
                         Color::hex(0x6A4AFF), Color::hex(0x44C26E), Color::hex(0xFF7A1A),
                         Color::hex(0xA8223E), Color::hex(0x2A86D8), Color::hex(0xFF5FD2)};
  b.hair = hair[i];
  // Gives 1 to 8 and skips 0, so Hair must have enumerators for those values. Card 8 wraps round
  // to the style of card 0, but keeps its own hair colour and has no cap.
  b.hairStyle = static_cast<Hair>(1 + i % 8);
  b.hat = i % 3 == 0 ? Hat::Cap : Hat::None;
  // A step of 4 through nine different colours never lands on the card's own hair colour: card 6
  // takes entry 10 % 9 = 1.
  b.hatColor = hair[(i + 4) % 9];
  Pose face;
  face.eyes = lit ? Eyes::Happy : Eyes::Open;
  face.mouth = lit ? Mouth::Grin : Mouth::Smile;
  drawHead(c, b, face, {p.x + 80, p.y + 88}, 1, 0.9f);
  WordStyle s;
  s.size = 48;
  s.outlineWidth = 5;
  s.shadow = 3;
  s.top = lit ? colors::white : Color::hex(0xD8D8F0);
  s.bottom = lit ? Color::hex(0xFFF27A) : Color::hex(0xA0A0C8);
  Image name = wordArt(kContributors[i], s);
  // Long names shrink to 200 pixels and short ones are never enlarged. Starting 150 into the card,
  // a name ends at 350 at most, 10 short of the edge; one 250 wide gets k = 0.8.
  float k = std::min(1.0f, 200.0f / name.width());
  img.drawScaled(name, p.x + 150, p.y + 80 - name.height() * k / 2, name.width() * k,
                 name.height() * k, false);
  return img;
}

Image creditsUnselected() {
  Image img(1900, 820);
  for (int i = 0; i < 9; ++i) img.draw(creditCard(i, false, 0), 0, 0);
  return img;
}

Image creditsTitle() {
  Image img(1900, 820);
  WordStyle s;
  s.font = kRoundFont;
  s.size = 110;
  s.top = Color::hex(0xFFF27A);
  s.bottom = Color::hex(0xFF6A1A);
  Image w = wordArt("CREDITS", s);
  // 1240 is the middle of the part of the sheet that shows, (600 + 1880) / 2, not of the
  // 1900-pixel image. The helpers' panel and its text are centred on the same x.
  img.draw(w, 1240 - w.width() / 2, 110);
  return img;
}

Image creditsHelpers() {
  Image img(1900, 820);
  Canvas c(img);
  c.outlined(Shape::rect(700, 220, 1080, 540, 24), Color::hex(0x1E1A3C).withAlpha(0.92f),
             Color::hex(0x4AD8FF), 6);
  WordStyle head;
  head.size = 64;
  head.top = Color::hex(0x8AF8FF);
  head.bottom = Color::hex(0x2F6BFF);
  Image h = wordArt("AND THANKS TO", head);
  img.draw(h, 1240 - h.width() / 2, 250);
  WordStyle s;
  s.size = 44;
  s.outlineWidth = 4;
  s.shadow = 2;
  const char* names[] = {"everyone who tested", "the chart writers", "the players"};
  // The rows start at y 390, 500 and 610, inside a panel that ends at y 760; a fourth at 720 would
  // have only 40 pixels left.
  for (int i = 0; i < 3; ++i) {
    Image n = wordArt(names[i], s);
    img.draw(n, 1240 - n.width() / 2, 390 + i * 110);
  }
  return img;
}

Image uiArrow(bool right, bool pushed) {
  Image img(110, 120);
  Canvas c(img);
  // A pushed arrow shrinks about the canvas centre, so it appears to sink in place rather than
  // shift.
  float k = pushed ? 0.85f : 1.0f;
  float cx = 55, cy = 60, d = right ? 1.0f : -1.0f;
  // d mirrors the triangle for the left arrow. Unpushed, the right arrow has its tip at x 97 and
  // its base at x 25; the left one has them at 13 and 85.
  Shape a = Shape::polygon(
      {{cx + d * 42 * k, cy}, {cx - d * 30 * k, cy - 46 * k}, {cx - d * 30 * k, cy + 46 * k}});
  c.outlined(a.expanded(4),
             Paint::vertical(cy - 46, pushed ? Color::hex(0xFFF27A) : colors::white, cy + 46,
                             pushed ? Color::hex(0xFF9A3A) : Color::hex(0xC8C8F0)),
             colors::ink, 6);
  return img;
}

Image padlock() {
  Image img(90, 110);
  Canvas c(img);
  // Subtracting everything from y 42 down leaves just the upper half of the ring as the shackle.
  // The body follows, starting at y 44, right below the cut ends.
  c.outlined(Shape::ring({45, 42}, 24, 12) - Shape::rect(0, 42, 90, 70), Color::hex(0xB8B8C8),
             colors::ink, 5);
  c.outlined(Shape::rect(12, 44, 66, 56, 10),
             Paint::vertical(44, Color::hex(0xFFD23F), 100, Color::hex(0xC88A1A)), colors::ink, 5);
  // Circle and slot are joined into one shape before filling, which makes the keyhole a single
  // silhouette centred on x 45.
  c.fill(Shape::circle({45, 66}, 8) | Shape::rect(41, 66, 8, 18, 3), colors::ink);
  return img;
}

Image difficultyWord(const std::string& w) {
  WordStyle s;
  s.font = kRoundFont;
  s.size = 62;
  // The comma operator keeps both colour assignments under the one condition. Matching is exact,
  // and a word that fits none of the three keeps the default white fill of WordStyle.
  if (w == "EASY") s.top = Color::hex(0xB6FF8A), s.bottom = Color::hex(0x20A040);
  if (w == "NORMAL") s.top = Color::hex(0xFFF27A), s.bottom = Color::hex(0xFF9A3A);
  if (w == "HARD") s.top = Color::hex(0xFF8A9A), s.bottom = Color::hex(0xD0203A);
  return wordArt(w, s);
}

Image weekTitle(int week) {
  WordStyle s;
  s.font = kRoundFont;
  s.size = 88;
  s.top = colors::white;
  s.bottom = Color::hex(0xE0E0F0);
  std::string text = week == 0 ? "TUTORIAL" : "WEEK " + std::to_string(week);
  return wordArt(text, s);
}

Image topOverlay() {
  Image img(1280, 120);
  Canvas c(img);
  c.fill(Shape::rect(0, 0, 1280, 120),
         Paint::vertical(0, Color::hex(0x0A0818, 0.75f), 120, Color::hex(0x0A0818, 0)));
  c.fill(Shape::rect(0, 68, 1280, 4), Color::hex(0xFF5FD2, 0.8f));
  return img;
}

Image bottomOverlay() {
  Image img(1480, 160);
  Canvas c(img);
  c.fill(Shape::rect(0, 0, 1480, 160),
         Paint::vertical(0, Color::hex(0x0A0818, 0), 90, Color::hex(0x0A0818, 0.92f)));
  c.fill(Shape::rect(0, 40, 1480, 4), Color::hex(0x4AD8FF, 0.8f));
  // Dashes of 26 pixels with gaps of the same width. The one at i = 28 starts at x 1456 and runs
  // to the right edge at 1480, so the row spans the whole strip.
  for (int i = 0; i < 30; ++i)
    c.fill(Shape::rect(i * 52.0f, 60, 26, 4), Color::hex(0x4AD8FF, 0.4f));
  return img;
}

// The week menu's opponents: the stage figures, smaller, bobbing.
Image weekCharacter(int week, int f) {
  Image img(460, 460);
  Canvas c(img);
  // The pose is worked out once per frame and shared by the figures drawn below, so the pairs of
  // weeks 2 and 5 bob in step.
  Pose p = motionPose(Motion::Idle, f, 6, Pose{}, 1, false);
  Vec2 ground{230, 450};
  switch (week) {
    case 1:
      drawFigure(c, builds::dad(), p, ground, 1, 0.78f);
      break;
    case 2:
      drawFigure(c, builds::creak(), p, ground + Vec2{-80, 0}, 1, 1.0f);
      drawFigure(c, builds::groan(), p, ground + Vec2{80, 0}, 1, 1.0f);
      break;
    case 3:
      drawFigure(c, builds::blaze(), p, ground, -1, 0.85f);
      break;
    case 4:
      drawFigure(c, builds::mom(), p, ground, 1, 0.85f);
      break;
    case 5:
      drawFigure(c, builds::parentDad(false), p, ground + Vec2{-90, 0}, 1, 0.62f);
      drawFigure(c, builds::parentMom(false), p, ground + Vec2{90, 0}, 1, 0.62f);
      break;
    // Week 6 arrives here, as would any number without a case of its own.
    default: {
      // The idol as black line art.
      Build b = builds::pixelIdol(false);
      // Drawn at 80 x 80 and enlarged to 400 x 400, a whole factor of 5, so the pixels stay even
      // in size. Feet at y 78 end up at 50 + 78 * 5 = 440, near the ground line of the other
      // figures.
      Image small(80, 80);
      Canvas sc(small, true);
      drawFigure(sc, b, p, {40, 78}, 1, 1.0f);
      // Hue is removed first, then the tint pulls what is left 85 percent of the way to near
      // black, so a trace of the light and dark survives as grey.
      small.desaturate(1);
      small.tint(Color::hex(0x141018), 0.85f);
      img.drawScaled(small, 30, 50, 400, 400, true);
    }
  }
  return img;
}

Image pauseBackground() {
  Image img(1280, 720);
  Canvas c(img);
  c.fill(Shape::rect(0, 0, 1280, 720),
         Paint::radial({640, 360}, 760, Color::hex(0xFF9AD8), Color::hex(0x5A2A8C)));
  // Sixteen rays, one every pi / 8 (0.39 radians) and each 0.2 wide, so rays and gaps are about
  // equal. Their length of 1200 carries them past the corners, which lie about 734 pixels from the
  // centre.
  for (int i = 0; i < 16; ++i) {
    float a = i * kPi / 8;
    c.fill(Shape::polygon({{640, 360},
                           {640 + std::cos(a) * 1200, 360 + std::sin(a) * 1200},
                           {640 + std::cos(a + 0.2f) * 1200, 360 + std::sin(a + 0.2f) * 1200}}),
           colors::white.withAlpha(0.12f));
  }
  WordStyle s;
  s.font = kRoundFont;
  s.size = 96;
  s.top = Color::hex(0xFFF27A);
  s.bottom = Color::hex(0xFF6A1A);
  Image w = wordArt("TAKE A BREATHER", s);
  img.draw(w, 640 - w.width() / 2, 20);
  return img;
}

Image goofyDance(int f) {
  Image img(520, 520);
  Canvas c(img);
  Pose p;
  // Eight frames make one full turn, matching the registered length, so the dance loops smoothly.
  float t = f / 8.0f * 2 * kPi;
  p.armFront = {2.4f + 0.5f * std::sin(t), -0.6f};
  p.armBack = {-2.2f - 0.5f * std::cos(t), 0.5f};
  p.lean = 0.25f * std::sin(t);
  p.headTilt = -0.3f * std::sin(t);
  // The absolute value gives two hops per turn, with the feet down at frames 0 and 4. Those are
  // also the frames where the figure changes direction and the lean passes through zero, which
  // hides the flip.
  p.jump = 12 * std::fabs(std::sin(t));
  p.eyes = f % 4 < 2 ? Eyes::Happy : Eyes::Closed;
  p.mouth = Mouth::Grin;
  p.stride = 30;
  drawFigure(c, builds::boyfriend(), p, {260, 500}, f % 8 < 4 ? 1.0f : -1.0f, 1.05f);
  return img;
}

Image pauseButton(const std::string& word, bool yellow) {
  Image img(400, 150);
  Canvas c(img);
  Color a = yellow ? Color::hex(0xFFF27A) : Color::hex(0x8AD8FF),
        b = yellow ? Color::hex(0xFF9A3A) : Color::hex(0x2F6BFF);
  c.outlined(Shape::rect(14, 14, 372, 122, 30), Paint::vertical(14, a, 136, b), colors::ink, 8);
  WordStyle s;
  s.font = kRoundFont;
  s.size = 72;
  s.top = colors::white;
  s.bottom = Color::hex(0xF0F0FF);
  Image w = wordArt(word, s);
  // The plate spans 14 to 386 across and 14 to 136 down, so its centre is (200, 75), the same as
  // the canvas's. Blue and yellow versions differ in fill alone and can be swapped without a
  // shift.
  img.draw(w, 200 - w.width() / 2, 75 - w.height() / 2);
  return img;
}

}  // namespace

// Registers each picture with the function that paints it. The painters capture by value, so they
// stay valid after this call returns. The frame counts given to AnimSpec must agree with the cycle
// lengths written into the painters, such as 12 in pressEnter and 8 in goofyDance.
void addMenuAssets(std::vector<AssetSpec>& out) {
  CityStyle city = menuCity();
  out.push_back(imageAsset("default", "images/menuAssets/SkyBG", kMenuW, kMenuH,
                           [city] { return citySky(kMenuW, kMenuH, city); }));
  out.push_back(imageAsset("default", "images/menuAssets/buildings", kMenuW, kMenuH, [city] {
    // The title screen shrinks the sky more than the skyline, leaving a strip
    // at the left that only this layer covers: it carries the sky there.
    Image img = citySky(kMenuW, kMenuH, city).cropped({0, 0, 200, kMenuH});
    for (int x = 0; x < 200; ++x)
      for (int y = 0; y < kMenuH; ++y) {
        Pixel& p = img.at(x, y);
        // Full strength up to x 149, then a linear fade over the last 50 columns: 0.5 at x 175 and
        // 0.02 at x 199. Without it the strip would end in a hard vertical edge.
        float k = x < 150 ? 1.0f : (200 - x) / 50.0f;
        // Colour is scaled along with alpha, which is how a premultiplied pixel fades.
        p = {p.r * k, p.g * k, p.b * k, p.a * k};
      }
    Image out(kMenuW, kMenuH);
    out.draw(img, 0, 0);
    // The skyline goes on after the strip, so buildings at the left stand in front of the sky.
    out.draw(citySkyline(kMenuW, kMenuH, city), 0, 0);
    return out;
  }));
  for (int set = 0; set < 2; ++set)
    out.push_back(imageAsset("default", "images/menuAssets/lights" + std::to_string(set), kMenuW,
                             kMenuH,
                             [city, set] { return cityLights(kMenuW, kMenuH, city, set); }));
  out.push_back(imageAsset("default", "images/menuAssets/Walls", kMenuW, kMenuH,
                           [] { return cityRooftop(kMenuW, kMenuH); }));
  // The week menu puts its track list at this image's height - 1200 (so at
  // y 160, between the score line and the selected week's title); the
  // picture runs on below the screen with its bottom row repeated.
  out.push_back(imageAsset("default", "images/mainMenuCity", kMenuW, kMenuCityH, [city] {
    Image scene = cityScene(kMenuW, kMenuH, city);
    Image img(kMenuW, kMenuCityH);
    img.draw(scene, 0, 0);
    // Adds 460 rows, 900 to 1359, each a copy of row 899.
    for (int y = kMenuH; y < kMenuCityH; ++y)
      for (int x = 0; x < kMenuW; ++x) img.at(x, y) = scene.at(x, kMenuH - 1);
    return img;
  }));
  out.push_back(imageAsset("default", "images/menuDesat", 1280, 720, [city] {
    // Cuts a 1280 x 720 view from the exact middle of the scene: 660 + 640 = 1300 and 90 + 360 =
    // 450, half of 2600 and of 900.
    Image img = cityScene(kMenuW, kMenuH, city).cropped({660, 90, 1280, 720});
    img.desaturate(1);
    return img;
  }));
  out.push_back(imageAsset("default", "images/VEXAlogo", 1000, 580, [] { return logo(1.0f); }));
  out.push_back(imageAsset("default", "images/mainMenuBanner", 900, 300, banner));
  out.push_back(sparrowAsset(
      "default", "images/titleEnter",
      {AnimSpec("Press Enter to Begin", 12, [](int f) { return pressEnter(false, f); }),
       AnimSpec("ENTER PRESSED", 6, [](int f) { return pressEnter(true, f); })}));
  out.push_back(
      sparrowAsset("default", "images/logoBumpin", {AnimSpec("logo bumpin", 14, [](int f) {
                     // t runs from 0 to 1 over the 14 frames. The scale starts at 1.06, dips to
                     // about 0.985 halfway and comes back to almost exactly 1, the size of the
                     // still logo.
                     float t = f / 13.0f;
                     return logo(1.0f + 0.06f * std::exp(-t * 5) - 0.02f * std::sin(t * kPi));
                   })}));
  out.push_back(
      sparrowAsset("default", "images/gfDanceTitle", {AnimSpec("gfDance", 31, dancingGirl)}, 6));

  std::vector<AnimSpec> items;
  // name starts the animation's name and word is the text painted, and the two need not agree: the
  // donate entry shows CREDITS.
  struct Item {
    const char* name;
    const char* word;
  };
  for (Item it : {Item{"story mode", "STORY MODE"}, Item{"freeplay", "FREEPLAY"},
                  Item{"options", "OPTIONS"}, Item{"donate", "CREDITS"}}) {
    std::string word = it.word;
    // Three frames with f % 2 give the painter 0, 1, 0, so the word hops once in each pass.
    items.push_back(AnimSpec(std::string(it.name) + " basic", 3,
                             [word](int f) { return menuItem(word, false, f % 2); }));
    items.push_back(AnimSpec(std::string(it.name) + " white", 3,
                             [word](int f) { return menuItem(word, true, f % 2); }));
  }
  out.push_back(sparrowAsset("default", "images/main_menu", std::move(items), 3));

  out.push_back(
      imageAsset("default", "images/creditsAssets/Unselected", 1900, 820, creditsUnselected));
  out.push_back(imageAsset("default", "images/creditsAssets/CREDITS", 1900, 820, creditsTitle));
  out.push_back(imageAsset("default", "images/creditsAssets/Helpers", 1900, 820, creditsHelpers));
  std::vector<AnimSpec> cards;
  for (int i = 0; i < 9; ++i)
    cards.push_back(AnimSpec(kContributors[i], 2, [i](int f) { return creditCard(i, true, f); }));
  out.push_back(sparrowAsset("default", "images/creditsAssets/Select", std::move(cards), 3));

  out.push_back(
      sparrowAsset("default", "images/campaign_menu_UI_assets",
                   // The first frame sets the word's hit box, from which the week menu
                   // places the right arrow: EASY comes first, and the words are sized
                   // so that NORMAL, drawn 70 px further left, still clears that arrow.
                   {AnimSpec("EASY", 1, [](int) { return difficultyWord("EASY"); }),
                    AnimSpec("lock", 1, [](int) { return padlock(); }),
                    AnimSpec("arrow left", 1, [](int) { return uiArrow(false, false); }),
                    AnimSpec("arrow push left", 1, [](int) { return uiArrow(false, true); }),
                    AnimSpec("NORMAL", 1, [](int) { return difficultyWord("NORMAL"); }),
                    AnimSpec("HARD", 1, [](int) { return difficultyWord("HARD"); }),
                    AnimSpec("arrow right", 1, [](int) { return uiArrow(true, false); }),
                    AnimSpec("arrow push right", 1, [](int) { return uiArrow(true, true); })}));
  out.push_back(imageAsset("default", "images/WEEK6BG", 1280, 120, topOverlay));
  out.push_back(imageAsset("default", "images/WEEK6BG2", 1480, 160, bottomOverlay));
  // weekTitle returns a picture cropped to its text, whose size varies with the week, so 0, 0 is
  // passed here instead of fixed dimensions.
  for (int w = 0; w <= 6; ++w)
    out.push_back(imageAsset("default", "images/storymenu/week" + std::to_string(w), 0, 0,
                             [w] { return weekTitle(w); }));
  out.push_back(sparrowAsset(
      "default", "images/menuAssets/storyShit",
      {AnimSpec("Week 1", 6, [](int f) { return weekCharacter(1, f); }),
       AnimSpec("Week 2", 6, [](int f) { return weekCharacter(2, f); }),
       AnimSpec("Week 3", 6, [](int f) { return weekCharacter(3, f); }),
       AnimSpec("week 4", 6, [](int f) { return weekCharacter(4, f); }),
       AnimSpec("week 5", 6, [](int f) { return weekCharacter(5, f); }),
       AnimSpec("IDOL idle Black Lines", 6, [](int f) { return weekCharacter(6, f); })},
      6));

  out.push_back(imageAsset("default", "images/pauseAlt/pauseBG", 1280, 720, pauseBackground));
  out.push_back(
      sparrowAsset("default", "images/pauseAlt/bfLol", {AnimSpec("funnyThing", 8, goofyDance)}, 3));
  out.push_back(
      sparrowAsset("default", "images/pauseAlt/pauseUI",
                   {AnimSpec("bluereplay", 1, [](int) { return pauseButton("REPLAY", false); }),
                    AnimSpec("yellowreplay", 1, [](int) { return pauseButton("REPLAY", true); }),
                    AnimSpec("bluecancel", 1, [](int) { return pauseButton("CANCEL", false); }),
                    AnimSpec("cancelyellow", 1, [](int) { return pauseButton("CANCEL", true); })}));
}

}  // namespace assetgen
