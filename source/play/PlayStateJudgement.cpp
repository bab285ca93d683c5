// What a hit shows on the HUD: the rating sprite, the hit-timing text and
// the combo digits, each thrown up and faded out. The "combo" sprite is
// built but never shown; its fade is the one that clears the display.
#include <string>

#include "assets/Assets.h"
#include "beat/Conductor.h"
#include "core/FlxG.h"
#include "display/FlxText.h"
#include "play/PlayState.h"
#include "shell/HelperFunctions.h"
#include "shell/Paths.h"
#include "stages/StageBuilder.h"
#include "tween/FlxTween.h"
#include "util/FloatText.h"

namespace {

constexpr double kFadeSeconds = 0.2;
constexpr double kRatingScale = 0.7;
constexpr double kDigitScale = 0.5;
constexpr double kDigitSpacing = 43;
constexpr int kTimingTextSize = 20;
// Fade updates after which the timing text leaves with the display.
constexpr int kTimingTextUpdates = 20;

// The pixel stages take their pop-up art from the pixel interface folder.
struct PopUpStyle {
  bool pixel;

  // On a pixel stage "sick" becomes "retro/pixelUI/sick-pixel"; elsewhere the key is used as it
  // is.
  std::string image(const std::string& key) const {
    return Paths::image(pixel ? "retro/pixelUI/" + key + "-pixel" : key);
  }
  // Normal art is drawn smoothed at `factor`; pixel art unsmoothed, scaled up.
  void size(FlxSprite& sprite, double factor) const {
    // Only the drawn size changes here, so callers follow with updateHitbox. Normal art 100 wide
    // at a factor of 0.7 is drawn 70 wide.
    sprite.antialiasing = !pixel;
    const double width = pixel ? sprite.width * PlayState::daPixelZoom : sprite.width;
    sprite.setGraphicSize(static_cast<int>(width * factor));
  }
};

// Centring uses the unscaled size. Of the pop-ups, only the rating keeps a coordinate from it, its
// y; the others are placed relative to the rating.
std::shared_ptr<FlxSprite> centredImage(const std::string& id) {
  auto sprite = std::make_shared<FlxSprite>();
  sprite->loadGraphic(id);
  sprite->screenCenter();
  return sprite;
}

}  // namespace

void PlayState::preloadJudgements() {
  const PopUpStyle style{StageBuilder::pixelArt()};
  std::vector<std::string> keys = {"sick", "good", "bad", "shit", "combo"};
  for (char digit = '0'; digit <= '9'; ++digit) keys.push_back(std::string("num") + digit);
  // Art that a style does not have is skipped, so a missing image does not stop the rest from
  // being cached.
  for (const auto& key : keys)
    if (Assets::exists(style.image(key), AssetType::IMAGE)) FlxG::bitmap.add(style.image(key));
  // This text is never added to the play. It lays out the characters a timing can contain, at the
  // size and outline showJudgement uses, so that work is not left to the first hit.
  FlxText timing(0, 0, 0, "-0123456789.ms", kTimingTextSize);
  timing.setBorderStyle(FlxTextBorderStyle::OUTLINE, 0xFF000000, 1);
  timing.updateHitbox();
}

// Each call builds a new set of sprites and ties their removal to their fades. Botplay leaves out
// the rating and the timing text but still builds both, because the digits take their place from
// the rating and the fades run on it.
void PlayState::showJudgement(const std::string& ratingKey, std::uint32_t timingColour,
                              double error) {
  const bool botplay = saveFlag("botplay");
  const PopUpStyle style{StageBuilder::pixelArt()};
  const std::vector<std::shared_ptr<FlxCamera>> hud = {camHUD};

  auto rating = centredImage(style.image(ratingKey));
  rating->y -= 50;
  rating->x = FlxG::width * 0.55 - 125;
  // A saved position must be applied before anything below reads rating->x or rating->y, so that
  // the text and digits move along with the rating.
  if (saveFlag("changedHit")) {
    rating->x = saveNumber("changedHitX");
    rating->y = saveNumber("changedHitY");
  }
  rating->acceleration.y = 550;
  // Negative y is upwards: a start of -165 against an acceleration of 550 peaks after 0.3 seconds,
  // then the sprite falls.
  rating->velocity.y = -FlxG::random.int_(140, 175);
  rating->velocity.x = -FlxG::random.int_(0, 10);

  const double timing = botplay ? 0 : HelperFunctions::truncateFloat(error, 3);
  // At most one timing text exists at a time. The new hit drops the old text and restarts the
  // update count that decides when the display may clear it.
  if (currentTimingShown) remove(currentTimingShown);
  currentTimingShown = std::make_shared<FlxText>(0, 0, 0, "0ms");
  const auto timingText = currentTimingShown;
  timeShown = 0;
  timingText->setColor(timingColour);
  timingText->setBorderStyle(FlxTextBorderStyle::OUTLINE, 0xFF000000, 1);
  timingText->setText(vexa::floatToText(timing) + "ms");
  timingText->setSize(kTimingTextSize);
  if (timingText->getAlpha() != 1) timingText->setAlpha(1);
  if (!botplay) add(timingText);

  auto comboSprite = centredImage(style.image("combo"));
  comboSprite->x = rating->x;
  comboSprite->y = rating->y + 100;
  comboSprite->acceleration.y = 600;
  comboSprite->velocity.y = -150;
  timingText->screenCenter();
  timingText->x = comboSprite->x + 100;
  timingText->y = rating->y + 100;
  timingText->acceleration.y = 600;
  timingText->velocity.y = -150;
  comboSprite->velocity.x += FlxG::random.int_(1, 10);
  // Read after the combo sprite has drawn its random drift, so the two move sideways together.
  timingText->velocity.x += comboSprite->velocity.x;
  if (!botplay) add(rating);

  style.size(*rating, kRatingScale);
  style.size(*comboSprite, kRatingScale);
  // Hitboxes are refreshed only after the resizing above. The timing text is not resized by the
  // style, as its font size already sets its scale.
  for (FlxSprite* sprite :
       {static_cast<FlxSprite*>(timingText.get()), comboSprite.get(), rating.get()}) {
    sprite->updateHitbox();
    sprite->setCameras(hud);
  }

  const std::weak_ptr<PlayState> self = weakSelf();
  std::string digits = std::to_string(combo);
  // Two digits are padded to three: 12 shows as "012", while 7 stays "7" and 123 is unchanged.
  if (digits.size() == 2) digits.insert(digits.begin(), '0');
  for (std::size_t i = 0; i < digits.size(); ++i) {
    auto digit = centredImage(style.image(std::string("num") + digits[i]));
    // With the rating at x = 500, the digits start at 450, 493 and 536.
    digit->x = rating->x + kDigitSpacing * static_cast<double>(i) - 50;
    digit->y = rating->y + 100;
    digit->setCameras(hud);
    style.size(*digit, style.pixel ? 1 : kDigitScale);
    digit->updateHitbox();
    digit->acceleration.y = FlxG::random.int_(200, 300);
    digit->velocity.y = -FlxG::random.int_(140, 160);
    digit->velocity.x = FlxG::random.float_(-5, 5);
    // Combos from 1 to 9 are built but not shown, while a combo of 0 is. Hidden digits still run
    // their fade and are destroyed by it.
    if (combo >= 10 || combo == 0) add(digit);

    TweenOptions fade;
    // Crochet is in milliseconds, so 0.002 means two beats in seconds: a crochet of 500 waits 1
    // second. The rating and combo fades wait one beat.
    fade.startDelay = Conductor::crochet * 0.002;
    // The play is held weakly, so a pending fade does not keep it alive, while the digit is held
    // strongly and lasts until its fade is over.
    fade.onComplete = [self, digit](FlxTween&) {
      if (auto play = self.lock()) play->discardPopUp(digit);
    };
    FlxTween::tween(digit, {{"alpha", 0}}, kFadeSeconds, fade);
  }

  TweenOptions ratingFade;
  ratingFade.startDelay = Conductor::crochet * 0.001;
  // Acts on whichever timing text is current, taking 0.02 off its alpha per update and counting
  // the updates for the combo fade's check.
  ratingFade.onUpdate = [self](FlxTween&) {
    auto play = self.lock();
    if (!play) return;
    if (play->currentTimingShown)
      play->currentTimingShown->setAlpha(play->currentTimingShown->getAlpha() - 0.02);
    ++play->timeShown;
  };
  FlxTween::tween(rating, {{"alpha", 0}}, kFadeSeconds, ratingFade);

  // The fade holds the sprites it clears: neither need be on the screen.
  TweenOptions comboFade;
  comboFade.startDelay = Conductor::crochet * 0.001;
  comboFade.onComplete = [self, comboSprite, rating](FlxTween&) {
    comboSprite->destroy();
    auto play = self.lock();
    if (!play) return;
    // With fewer updates counted, the text stays until a later fade or the next hit removes it.
    if (play->currentTimingShown && play->timeShown >= kTimingTextUpdates) {
      play->remove(play->currentTimingShown);
      play->currentTimingShown = nullptr;
    }
    play->discardPopUp(rating);
  };
  FlxTween::tween(comboSprite, {{"alpha", 0}}, kFadeSeconds, comboFade);
}

// Removal comes before destruction, so the play never updates or draws a destroyed sprite. Passing
// true closes the gap in the member list, which would otherwise gain an empty slot per pop-up.
void PlayState::discardPopUp(const std::shared_ptr<FlxSprite>& sprite) {
  remove(sprite, true);
  sprite->destroy();
}
