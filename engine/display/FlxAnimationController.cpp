#include "display/FlxAnimationController.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "base/Log.h"
#include "core/FlxG.h"
#include "display/FlxSprite.h"

FlxAnimationController::FlxAnimationController(FlxSprite& sprite) : sprite_(sprite) {}

int FlxAnimationController::numFrames() const {
  auto frames = sprite_.getFrames();
  return frames ? frames->numFrames() : 0;
}

void FlxAnimationController::store(std::shared_ptr<FlxAnimation> anim) {
  animations_[anim->name] = std::move(anim);
}

void FlxAnimationController::add(const std::string& name, const std::vector<int>& frames,
                                 double frameRate, bool looped, bool flipX, bool flipY) {
  int n = numFrames();
  std::vector<int> kept;
  kept.reserve(frames.size());
  for (int f : frames)
    if (f >= 0 && f < n) kept.push_back(f);
  if (kept.empty()) return;
  store(
      std::make_shared<FlxAnimation>(this, name, std::move(kept), frameRate, looped, flipX, flipY));
}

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
    if (value > (1LL << 40)) break;
  }
  if (!any) return std::nullopt;
  return negative ? -value : value;
}

std::vector<int> FlxAnimationController::framesByPrefix(const std::string& prefix) const {
  std::vector<int> found;
  auto frames = sprite_.getFrames();
  if (!frames) return found;
  for (int i = 0; i < frames->numFrames(); ++i)
    if (frames->frames[i].name.compare(0, prefix.size(), prefix) == 0 &&
        frames->frames[i].name.size() >= prefix.size())
      found.push_back(i);
  if (found.empty()) return found;
  // The postfix runs from the first "." at or after the prefix.
  const std::string& first = frames->frames[found.front()].name;
  size_t dot = first.find('.', prefix.size());
  size_t postfixLength = dot == std::string::npos ? 0 : first.size() - dot;
  auto numberOf = [&](int index) {
    const std::string& n = frames->frames[index].name;
    size_t end = n.size() >= postfixLength ? n.size() - postfixLength : 0;
    std::string middle = end > prefix.size() ? n.substr(prefix.size(), end - prefix.size()) : "";
    return parseFrameNumber(middle).value_or(0);
  };
  std::stable_sort(found.begin(), found.end(),
                   [&](int a, int b) { return numberOf(a) < numberOf(b); });
  return found;
}

void FlxAnimationController::addByPrefix(const std::string& name, const std::string& prefix,
                                         double frameRate, bool looped, bool flipX, bool flipY) {
  auto frames = framesByPrefix(prefix);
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
    if (n.size() < prefix.size() + postfix.size()) continue;
    if (n.compare(0, prefix.size(), prefix) != 0) continue;
    if (n.compare(n.size() - postfix.size(), postfix.size(), postfix) != 0) continue;
    auto number =
        parseFrameNumber(n.substr(prefix.size(), n.size() - prefix.size() - postfix.size()));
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
  auto it = animations_.find(name);
  if (it == animations_.end()) {
    trace("No animation called \"", name, "\"");
    return;
  }
  if (curAnim && curAnim->name != name) curAnim->stop();
  curAnim = it->second;
  curAnim->play(force, reversed, frame);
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
  if (curAnim->finished) curAnim->play(false, curAnim->reversed);
}

std::shared_ptr<FlxAnimation> FlxAnimationController::getByName(const std::string& name) const {
  auto it = animations_.find(name);
  return it == animations_.end() ? nullptr : it->second;
}

void FlxAnimationController::remove(const std::string& name) {
  auto it = animations_.find(name);
  if (it == animations_.end()) return;
  if (curAnim == it->second) curAnim = nullptr;
  animations_.erase(it);
}

std::vector<std::string> FlxAnimationController::getNameList() const {
  std::vector<std::string> names;
  for (const auto& [n, a] : animations_) names.push_back(n);
  return names;
}

void FlxAnimationController::destroyAnimations() {
  animations_.clear();
  curAnim = nullptr;
}

void FlxAnimationController::update(double elapsed) {
  if (curAnim) curAnim->update(elapsed);
}

void FlxAnimationController::setFrameIndex(int index) {
  int n = numFrames();
  if (n <= 0) return;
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
