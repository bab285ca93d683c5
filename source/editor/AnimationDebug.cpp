/*
 * Shows one character over a grid and lets the keyboard step through its animations and change
 * their offsets. create() builds either the player or an opponent with a hidden overlay, points
 * char_ at the one being edited and fills animList from its offsets. Each update() handles the
 * keys and then runs the base update; a selection or an edit rebuilds the text list from
 * char_->animOffsets. curAnim indexes animList, so the code using it runs only while that list has
 * entries.
 */
#include "editor/AnimationDebug.h"

#include "base/Log.h"
#include "characters/Boyfriend.h"
#include "characters/Character.h"
#include "core/FlxG.h"
#include "core/FlxObject.h"
#include "display/FlxCamera.h"
#include "display/FlxGridOverlay.h"
#include "display/FlxText.h"
#include "input/FlxKey.h"
#include "play/PlayState.h"
#include "sound/FlxSound.h"
#include "util/FloatText.h"

namespace {

constexpr int kGridCell = 10;
constexpr double kGridScroll = 0.5;
constexpr double kOverlaySeen = 0.4;
constexpr double kZoomStep = 0.25;
constexpr double kPanSpeed = 90;
constexpr double kListX = 10;
constexpr double kListTop = 20;
constexpr double kLineHeight = 18;
constexpr int kListSize = 15;
constexpr std::uint32_t kListColor = 0xFF0000FF;

bool pressed(int key) {
  return FlxG::keys.justPressed(key);
}
bool held(int key) {
  return FlxG::keys.pressed(key);
}

// Centred, frozen in its dance and added to the screen.
template <typename C>
std::shared_ptr<C> place(FlxState& screen, std::shared_ptr<C> character) {
  character->screenCenter();
  character->debugMode = true;
  screen.add(character);
  return character;
}

}  // namespace

AnimationDebug::AnimationDebug(std::string daAnim) : daAnim(std::move(daAnim)) {}

void AnimationDebug::create() {
  if (FlxG::sound.music) FlxG::sound.music->stop();

  auto grid = FlxGridOverlay::create(kGridCell, kGridCell);
  grid->scrollFactor.set(kGridScroll, kGridScroll);
  add(grid);

  // The flags start out as opponent; only the id "bf" turns them round, and they decide below
  // which pair of characters exists.
  if (daAnim == "bf") {
    isDad = false;
    isBF = true;
  }
  if (isDad) {
    dad = place(*this, std::make_shared<Character>(0, 0, daAnim));
    char_ = dad;
    dad->flipX = daAnim == "blaze";
    // The overlay keeps the mirroring its own construction gave it.
    dadOverlay = place(*this, std::make_shared<Character>(0, 0, daAnim));
    // Alpha 0 hides the overlay until DELETE toggles it.
    dadOverlay->setAlpha(0);
  } else {
    bf = place(*this, std::make_shared<Boyfriend>(0, 0));
    bfOverlay = place(*this, std::make_shared<Boyfriend>(0, 0));
    bfOverlay->setAlpha(0);
    char_ = bf;
    bf->flipX = false;
  }

  // The group must exist before genBoyOffsets() adds lines to it.
  dumbTexts = std::make_shared<FlxTypedGroup<FlxText>>();
  add(dumbTexts);

  textAnim = std::make_shared<FlxText>(300, 16);
  textAnim->setSize(26);
  textAnim->scrollFactor.set(0, 0);
  add(textAnim);

  if (isDad) trace("DAD");
  // The only call that fills animList. Later calls pass false, as they would otherwise append
  // every name again.
  genBoyOffsets(true);

  camFollow = std::make_shared<FlxObject>(0, 0, 2, 2);
  camFollow->screenCenter();
  add(camFollow);
  // The camera follows this object, so panning moves the object and not the camera.
  FlxG::camera->follow(camFollow);

  FlxState::create();
}

void AnimationDebug::genBoyOffsets(bool pushList) {
  int i = 0;
  for (const auto& [name, pair] : char_->animOffsets) {
    // Line i stands at 20 + 18 * i, so the third one is at y 56.
    auto line = std::make_shared<FlxText>(
        kListX, kListTop + kLineHeight * i, 0,
        name + ": [" + vexa::floatToText(pair[0]) + "," + vexa::floatToText(pair[1]) + "]",
        kListSize);
    line->scrollFactor.set(0, 0);
    line->setColor(kListColor);
    dumbTexts->add(line);
    // Names are taken in the order of the lines, so an index in animList matches a row on screen.
    if (pushList) animList.push_back(name);
    ++i;
  }
}

void AnimationDebug::updateTexts() {
  // The lines are killed while the group still lists them; after clear() they could no longer be
  // reached here.
  for (const auto& line : dumbTexts->members)
    if (line) line->kill();
  dumbTexts->clear();
}

void AnimationDebug::update(double elapsed) {
  // Only an opponent has an overlay whose mirroring END undoes.
  if (pressed(FlxKey::END) && dadOverlay) {
    trace("overlay unmirrored");
    dadOverlay->flipX = false;
  }
  if (pressed(FlxKey::DELETE)) {
    // Only the overlay that belongs to the set flag was created; the other pointer is empty.
    if (isBF) toggleOverlay(*bfOverlay);
    if (isDad) toggleOverlay(*dadOverlay);
  }
  // Read before the selection keys are handled, so a newly picked animation is named from the next
  // frame on.
  textAnim->setText(char_->animation.name());

  if (pressed(FlxKey::E)) FlxG::camera->setZoom(FlxG::camera->getZoom() + kZoomStep);
  if (pressed(FlxKey::Q)) FlxG::camera->setZoom(FlxG::camera->getZoom() - kZoomStep);
  panCamera();

  // Nothing to select, play or nudge without animations.
  if (!animList.empty()) moveSelection();
  // The call does not leave update(); the lines below still run in this frame.
  if (pressed(FlxKey::ESCAPE)) FlxG::switchState(std::make_shared<PlayState>());
  if (!animList.empty()) nudgeOffset();

  FlxState::update(elapsed);
}

void AnimationDebug::toggleOverlay(Character& overlay) {
  // Any alpha other than 0 counts as shown and goes back to 0.
  overlay.setAlpha(overlay.getAlpha() == 0 ? kOverlaySeen : 0);
}

void AnimationDebug::panCamera() {
  bool up = held(FlxKey::I), left = held(FlxKey::J), down = held(FlxKey::K),
       right = held(FlxKey::L);
  // With both keys held, up wins over down, and left over right below.
  double vy = up ? -kPanSpeed : down ? kPanSpeed : 0;
  double vx = left ? -kPanSpeed : right ? kPanSpeed : 0;
  // Set every frame, so releasing the keys gives 0 and stops the pan.
  camFollow->velocity.set(vx, vy);
}

void AnimationDebug::moveSelection() {
  bool w = pressed(FlxKey::W), s = pressed(FlxKey::S);
  if (w) --curAnim;
  if (s) ++curAnim;
  // The selection wraps: with 5 animations, W on 0 gives -1 and then 4, and S on 4 gives 5 and
  // then 0. An empty list would leave -1, hence the check in update().
  if (curAnim < 0) curAnim = static_cast<int>(animList.size()) - 1;
  if (curAnim >= static_cast<int>(animList.size())) curAnim = 0;
  // W and S together cancel out but still replay the animation.
  if (w || s || pressed(FlxKey::SPACE)) {
    playSelected();
    updateTexts();
    genBoyOffsets(false);
  }
}

void AnimationDebug::nudgeOffset() {
  // Each arrow on its own, so several in one frame all apply.
  bool up = FlxG::keys.anyJustPressed({FlxKey::UP});
  bool down = FlxG::keys.anyJustPressed({FlxKey::DOWN});
  bool left = FlxG::keys.anyJustPressed({FlxKey::LEFT});
  bool right = FlxG::keys.anyJustPressed({FlxKey::RIGHT});
  if (!(up || down || left || right)) return;

  const double step = held(FlxKey::SHIFT) ? 10 : 1;
  updateTexts();
  // The drawing offset is subtracted from the position: a larger y draws
  // higher, a larger x further left.
  auto& pair = char_->animOffsets[animList[static_cast<std::size_t>(curAnim)]];
  if (up) pair[1] += step;
  if (down) pair[1] -= step;
  if (left) pair[0] += step;
  if (right) pair[0] -= step;
  updateTexts();
  genBoyOffsets(false);
  // Replays only after the new pair has been stored.
  playSelected();
}

void AnimationDebug::playSelected() {
  char_->playAnim(animList[static_cast<std::size_t>(curAnim)]);
}
