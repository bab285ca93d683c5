/*
 * Keeps one sprite's animations by name, plays one of them and puts its frames on the sprite. The
 * add methods resolve frames to indices into the sprite's collection and end in store. play looks
 * a name up with find, makes the result curAnim and starts it; update advances it, and the
 * animation calls back into setFrameIndex. Names can also come from a set shared between sprites,
 * which find copies from on demand and unshare copies out whole before a change. animations_ must
 * stay sorted by name, since lookups are binary searches.
 */
#include "display/FlxAnimationController.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/Log.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"

FlxAnimationController::FlxAnimationController(FlxSprite& sprite) : sprite_(sprite) {}

int FlxAnimationController::numFrames() const {
  auto frames = sprite_.getFrames();
  return frames ? frames->numFrames() : 0;
}

namespace {

// Gives the first entry not less than name: the place to check for a match and, failing that, to
// insert.
template <typename List>
auto lowerBound(List& list, const std::string& name) {
  return std::lower_bound(list.begin(), list.end(), name,
                          [](const auto& a, const std::string& n) { return a->name < n; });
}

}  // namespace

// Replaces the entry in the list but not curAnim: a playing animation of that name runs on in its
// old form until play is called again.
void FlxAnimationController::store(std::shared_ptr<FlxAnimation> anim) {
  unshare();
  auto it = lowerBound(animations_, anim->name);
  if (it != animations_.end() && (*it)->name == anim->name)
    *it = std::move(anim);
  else
    animations_.insert(it, std::move(anim));
}

std::shared_ptr<FlxAnimation> FlxAnimationController::find(const std::string& name) const {
  auto it = lowerBound(animations_, name);
  if (it != animations_.end() && (*it)->name == name) return *it;
  if (!shared_) return nullptr;
  const FlxAnimation* definition = shared_->find(name);
  if (!definition) return nullptr;
  // The copy takes this controller as parent, because the shared definition has none and could not
  // show frames. The insert position still holds, as animations_ has not changed since the search.
  auto own = std::make_shared<FlxAnimation>(*definition, const_cast<FlxAnimationController*>(this));
  return *animations_.insert(it, std::move(own));
}

void FlxAnimationController::unshare() {
  if (!shared_) return;
  // The local pointer keeps the definitions alive while they are copied. Names the sprite already
  // owns are skipped, so a copy in use keeps its state.
  const auto set = std::move(shared_);
  shared_ = nullptr;
  for (const auto& definition : set->animations) {
    auto it = lowerBound(animations_, definition->name);
    if (it == animations_.end() || (*it)->name != definition->name)
      animations_.insert(it, std::make_shared<FlxAnimation>(*definition, this));
  }
}

void FlxAnimationController::addShared(const std::string& key,
                                       const std::function<void(FlxAnimationController&)>& build) {
  const auto frames = sprite_.getFrames();
  // A shared set must hold just what build adds, so a controller that already has animations, or
  // has no frames to attach a set to, builds its own.
  if (!frames || !animations_.empty() || shared_) {
    build(*this);
    return;
  }
  if (auto set = frames->animationSet(key)) {
    shared_ = std::move(set);
    return;
  }
  build(*this);
  auto set = std::make_shared<FlxAnimationSet>();
  set->animations.reserve(animations_.size());
  // animations_ is in name order, so the set is too, which its binary search needs. The null
  // parent keeps the definitions from pointing at this controller, which may die before the set.
  for (const auto& anim : animations_)
    set->animations.push_back(std::make_shared<const FlxAnimation>(*anim, nullptr));
  shared_ = frames->keepAnimationSet(key, std::move(set));
  animations_.clear();
  // If build left an animation current, it is swapped for the copy in the emptied list, so that
  // curAnim and find agree on one object.
  if (curAnim) curAnim = find(curAnim->name);
}

void FlxAnimationController::add(const std::string& name, const std::vector<int>& frames,
                                 double frameRate, bool looped, bool flipX, bool flipY) {
  int n = numFrames();
  std::vector<int> kept;
  kept.reserve(frames.size());
  for (int f : frames)
    if (f >= 0 && f < n) kept.push_back(f);
  // With 4 frames, {0, 3, 4, -1} keeps {0, 3}. If nothing is left, an older animation of this name
  // stays.
  if (kept.empty()) return;
  store(
      std::make_shared<FlxAnimation>(this, name, std::move(kept), frameRate, looped, flipX, flipY));
}

// "0012" gives 12, "0x1F" gives 31 and "7b" gives 7, as parsing ends at the first character that
// is not a digit of the base.
std::optional<long long> FlxAnimationController::parseFrameNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int base = 10;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  long long value = 0;
  bool any = false;
  for (; i < text.size(); ++i) {
    int d;
    char c = text[i];
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c)))
      d = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    else
      break;
    value = value * base + d;
    any = true;
    // Stops long before long long could overflow; a value past 2^40 fits no 32-bit int, so
    // findByIndex matches it to no index.
    if (value > (1LL << 40)) break;
  }
  if (!any) return std::nullopt;
  return negative ? -value : value;
}

void FlxAnimationController::addByPrefix(const std::string& name, const std::string& prefix,
                                         double frameRate, bool looped, bool flipX, bool flipY) {
  const auto& collection = sprite_.getFrames();
  if (!collection) return;
  auto frames = collection->framesByPrefix(prefix);
  if (frames.empty()) return;
  store(std::make_shared<FlxAnimation>(this, name, std::move(frames), frameRate, looped, flipX,
                                       flipY));
}

int FlxAnimationController::findByIndex(const std::string& prefix, int index,
                                        const std::string& postfix) const {
  auto frames = sprite_.getFrames();
  if (!frames) return -1;
  for (int i = 0; i < frames->numFrames(); ++i) {
    const std::string& n = frames->frames[i].name;
    // Keeps prefix and postfix from overlapping in a short name, and the substr length below from
    // wrapping under zero.
    if (n.size() < prefix.size() + postfix.size()) continue;
    if (n.compare(0, prefix.size(), prefix) != 0) continue;
    if (n.compare(n.size() - postfix.size(), postfix.size(), postfix) != 0) continue;
    auto number =
        parseFrameNumber(n.substr(prefix.size(), n.size() - prefix.size() - postfix.size()));
    // Compared as numbers, so index 3 finds "walk0003" as well as "walk3"; the first match in
    // collection order wins.
    if (number && *number == index) return i;
  }
  return -1;
}

void FlxAnimationController::addByIndices(const std::string& name, const std::string& prefix,
                                          const std::vector<int>& indices,
                                          const std::string& postfix, double frameRate, bool looped,
                                          bool flipX, bool flipY) {
  std::vector<int> frames;
  for (int index : indices) {
    int f = findByIndex(prefix, index, postfix);
    if (f >= 0) frames.push_back(f);
  }
  if (frames.empty()) return;
  store(std::make_shared<FlxAnimation>(this, name, std::move(frames), frameRate, looped, flipX,
                                       flipY));
}

void FlxAnimationController::addByStringIndices(const std::string& name, const std::string& prefix,
                                                const std::vector<std::string>& indices,
                                                const std::string& postfix, double frameRate,
                                                bool looped, bool flipX, bool flipY) {
  std::vector<std::string> names;
  // Joined as text, so "3" does not find "walk0003" here, unlike in addByIndices.
  for (const auto& i : indices) names.push_back(prefix + i + postfix);
  addByNames(name, names, frameRate, looped, flipX, flipY);
}

void FlxAnimationController::addByNames(const std::string& name,
                                        const std::vector<std::string>& frameNames,
                                        double frameRate, bool looped, bool flipX, bool flipY) {
  auto frames = sprite_.getFrames();
  if (!frames) return;
  std::vector<int> indices;
  for (const auto& n : frameNames) {
    int i = frames->indexOf(n);
    if (i >= 0) indices.push_back(i);
  }
  if (indices.empty()) return;
  store(std::make_shared<FlxAnimation>(this, name, std::move(indices), frameRate, looped, flipX,
                                       flipY));
}

void FlxAnimationController::play(const std::string& name, bool force, bool reversed, int frame) {
  if (name.empty()) {
    if (curAnim) curAnim->stop();
    curAnim = nullptr;
    return;
  }
  auto anim = find(name);
  if (!anim) {
    trace("No animation called \"", name, "\"");
    return;
  }
  // Stopping leaves the old animation finished and paused, as an unplayed definition is, which
  // dropIfAsShared needs to find the two equal.
  if (curAnim && curAnim->name != name) curAnim->stop();
  // curAnim has to be set before the animation's play, or setCurFrame would not pass the first
  // frame to the sprite.
  auto previous = std::exchange(curAnim, std::move(anim));
  curAnim->play(force, reversed, frame);
  if (previous && previous != curAnim) dropIfAsShared(std::move(previous));
}

// The count of 2 is this parameter plus the entry in animations_, so the caller must move its
// pointer in. A pointer held elsewhere, say from getByName, keeps the copy in the list.
void FlxAnimationController::dropIfAsShared(std::shared_ptr<FlxAnimation> anim) {
  // Held by nobody but this controller and no different from the shared
  // definition: a fresh copy made on the next use is the same animation.
  if (!shared_ || anim.use_count() != 2) return;
  const FlxAnimation* definition = shared_->find(anim->name);
  // Position and timer are compared too, so an animation left midway keeps its copy.
  if (!definition || !anim->sameAs(*definition)) return;
  auto it = lowerBound(animations_, anim->name);
  if (it != animations_.end() && *it == anim) animations_.erase(it);
}

void FlxAnimationController::pause() {
  if (curAnim) curAnim->pause();
}
void FlxAnimationController::resume() {
  if (curAnim) curAnim->resume();
}
void FlxAnimationController::stop() {
  if (curAnim) curAnim->stop();
}
void FlxAnimationController::reset() {
  if (curAnim) curAnim->reset();
}
void FlxAnimationController::finish() {
  if (curAnim) curAnim->finish();
}
void FlxAnimationController::reverse() {
  if (!curAnim) return;
  curAnim->reversed = !curAnim->reversed;
  // Mid-run the direction just flips at the current frame. A finished run starts over: 4 frames
  // that ended on 3 now play from 3 back to 0.
  if (curAnim->finished) curAnim->play(false, curAnim->reversed);
}

std::shared_ptr<FlxAnimation> FlxAnimationController::getByName(const std::string& name) const {
  return find(name);
}

// Does not go through find, so a mere check makes no copy of a shared animation.
bool FlxAnimationController::exists(const std::string& name) const {
  auto it = lowerBound(animations_, name);
  if (it != animations_.end() && (*it)->name == name) return true;
  return shared_ && shared_->find(name);
}

void FlxAnimationController::remove(const std::string& name) {
  // Erasing just the sprite's copy would uncover the shared definition of the same name, so the
  // set is copied out and let go first.
  unshare();
  auto it = lowerBound(animations_, name);
  if (it == animations_.end() || (*it)->name != name) return;
  if (curAnim == *it) curAnim = nullptr;
  animations_.erase(it);
}

std::vector<std::string> FlxAnimationController::getNameList() const {
  std::vector<std::string> names;
  for (const auto& a : animations_) names.push_back(a->name);
  // Marks the sorted part of names: shared names appended behind it must stay out of the binary
  // search.
  const auto own = static_cast<std::ptrdiff_t>(names.size());
  if (shared_)
    for (const auto& a : shared_->animations)
      if (!std::binary_search(names.begin(), names.begin() + own, a->name))
        names.push_back(a->name);
  std::sort(names.begin(), names.end());
  return names;
}

void FlxAnimationController::destroyAnimations() {
  animations_.clear();
  shared_ = nullptr;
  curAnim = nullptr;
}

void FlxAnimationController::update(double elapsed) {
  if (curAnim) curAnim->update(elapsed);
}

void FlxAnimationController::setFrameIndex(int index) {
  int n = numFrames();
  if (n <= 0) return;
  // % keeps the sign of a negative operand, hence the second round: with 4 frames, -1 gives 3 and
  // 5 gives 1.
  index = ((index % n) + n) % n;
  frameIndex_ = index;
  sprite_.showFrame(index);
  if (callback)
    callback(curAnim ? curAnim->name : std::string(), curAnim ? curAnim->getCurFrame() : 0, index);
}

std::string FlxAnimationController::getFrameName() const {
  const FlxFrame* f = sprite_.getFrame();
  return f ? f->name : std::string();
}

void FlxAnimationController::setFrameName(const std::string& frameName) {
  auto frames = sprite_.getFrames();
  if (!frames) return;
  int i = frames->indexOf(frameName);
  if (i < 0) return;
  if (curAnim) curAnim->stop();
  // Cleared before the frame is shown, so callback gets an empty name and position 0.
  curAnim = nullptr;
  setFrameIndex(i);
}

void FlxAnimationController::randomFrame() {
  int n = numFrames();
  if (n <= 0) return;
  if (curAnim) curAnim->stop();
  curAnim = nullptr;
  setFrameIndex(randomInt(0, n - 1));
}

void FlxAnimationController::fireFinishCallback(const std::string& name) {
  if (finishCallback) finishCallback(name);
}

int FlxAnimationController::randomInt(int min, int max) const {
  return FlxG::random.int_(min, max);
}
