/*
 * Keeps graphics by key behind one mutex, which is held for map work and not while a picture is
 * decoded or painted. Two threads may therefore build the same picture at once, and insert settles
 * which one stays. Both get and insert stamp a graphic with the current screen number.
 * setAsideIdle compares that stamp, together with the use count, to find the pictures an earlier
 * screen left behind.
 */
#include "display/FlxBitmapFrontEnd.h"

#include "base/Log.h"
#include "display/GraphicAssets.h"

bool isGivenGraphic(const FlxGraphicAsset& asset) {
  return std::visit(
      [](const auto& g) {
        // The branch has to be chosen at compile time, because the pointer alternatives have no
        // empty().
        if constexpr (std::is_same_v<std::decay_t<decltype(g)>, std::string>)
          return !g.empty();
        else
          return g != nullptr;
      },
      asset);
}

FlxGraphicPtr FlxBitmapFrontEnd::get(const std::string& key) const {
  FlxGraphicPtr found;
  {
    std::lock_guard lock(mutex_);
    auto it = cache_.find(key);
    if (it == cache_.end()) return nullptr;
    // This copy keeps the graphic alive after the lock is released, and raises its use count so
    // that clearUnused on another thread leaves it cached.
    found = it->second;
    found->askedInScreen.store(screen_);
  }
  // Asked for again: read back on the asking thread (often a loader) rather
  // than at the first draw.
  if (const auto& texture = found->texture()) texture->bringPixelsBack();
  return found;
}

size_t FlxBitmapFrontEnd::count() const {
  std::lock_guard lock(mutex_);
  return cache_.size();
}

std::string FlxBitmapFrontEnd::uniqueKey(const std::string& base) {
  std::lock_guard lock(mutex_);
  std::string key;
  do {
    // The counter is shared by all bases and never steps back, so two callers cannot get the same
    // key even before either has inserted its graphic.
    key = base + "_" + std::to_string(counter_++);
  } while (cache_.count(key));
  return key;
}

void FlxBitmapFrontEnd::reportOnce(const std::string& key, const std::string& line) {
  {
    std::lock_guard lock(mutex_);
    if (!reported_.insert(key).second) return;
  }
  trace(line);
}

FlxGraphicPtr FlxBitmapFrontEnd::insert(const std::string& key, BitmapDataPtr bitmap) {
  std::lock_guard lock(mutex_);
  // The null placeholder is filled under the same lock, so no other thread can see it. When the
  // key is taken, the new bitmap is dropped.
  auto [it, added] = cache_.try_emplace(key, nullptr);
  // Another thread may have made the same graphic meanwhile: keep the first.
  if (added)
    it->second = std::make_shared<FlxGraphic>(key, std::move(bitmap), FlxGraphic::defaultPersist);
  it->second->askedInScreen.store(screen_);
  return it->second;
}

FlxGraphicPtr FlxBitmapFrontEnd::add(const FlxGraphicAsset& asset, bool unique,
                                     const std::string& key) {
  if (const auto* graphic = std::get_if<FlxGraphicPtr>(&asset)) {
    // Without unique, a graphic is handed back as it is and is not entered in the cache.
    if (!*graphic || !unique) return *graphic;
    auto copy = std::make_shared<BitmapData>((*graphic)->width(), (*graphic)->height(), true, 0);
    copy->draw(*(*graphic)->bitmap());
    return insert(uniqueKey((*graphic)->key()), copy);
  }
  if (const auto* bitmap = std::get_if<BitmapDataPtr>(&asset)) {
    if (!*bitmap) return nullptr;
    // A bitmap without a key gets a fresh one each time, so adding it twice makes two graphics.
    // With a key and no unique, a graphic already cached there wins over the bitmap passed in.
    std::string k = key.empty() ? uniqueKey("bitmap") : (unique ? uniqueKey(key) : key);
    if (auto cached = get(k)) return cached;
    return insert(k, *bitmap);
  }
  const std::string& id = std::get<std::string>(asset);
  std::string k = key.empty() ? id : key;
  if (!unique) {
    if (auto cached = get(k)) return cached;
  }
  std::string unreadable;
  auto bitmap = BitmapData::fromAsset(id, &unreadable);
  if (!bitmap) {
    // An empty reason means that no asset was found, otherwise the asset exists but could not be
    // decoded. The failure itself is not cached: a later call tries again, and only the log line
    // is held back.
    reportOnce(id, unreadable.empty() ? "There is no BitmapData asset with an ID of \"" + id + "\""
                                      : "The picture \"" + vexa::assetFileName(id) +
                                            "\" cannot be read: " + unreadable);
    return nullptr;
  }
  return insert(unique ? uniqueKey(k) : k, bitmap);
}

FlxGraphicPtr FlxBitmapFrontEnd::create(int width, int height, std::uint32_t color, bool unique,
                                        const std::string& key) {
  // The colour is written as a signed number, so opaque white at 10x10 has the key "10x10:-1".
  std::string k = key.empty() ? std::to_string(width) + "x" + std::to_string(height) + ":" +
                                    std::to_string(static_cast<std::int32_t>(color))
                              : key;
  if (unique) k = uniqueKey(k);
  if (auto cached = get(k)) return cached;
  return insert(k, std::make_shared<BitmapData>(width, height, true, color, k));
}

void FlxBitmapFrontEnd::addGraphic(const FlxGraphicPtr& graphic) {
  if (!graphic) return;
  std::lock_guard lock(mutex_);
  // Unlike insert, this replaces a graphic already under the key. Holders of the old one keep it.
  cache_[graphic->key()] = graphic;
}

void FlxBitmapFrontEnd::removeByKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  cache_.erase(key);
}

void FlxBitmapFrontEnd::clearUnused() {
  std::lock_guard lock(mutex_);
  for (auto it = cache_.begin(); it != cache_.end();) {
    const auto& g = it->second;
    // A use count of 1 means that the cache is the only owner, and under the lock nobody can
    // obtain another reference from it.
    if (!g->persist && g->destroyOnNoUse && g.use_count() == 1)
      it = cache_.erase(it);
    else
      ++it;
  }
}

void FlxBitmapFrontEnd::beginScreen() {
  std::lock_guard lock(mutex_);
  ++screen_;
}

void FlxBitmapFrontEnd::setAsideIdle() {
  std::vector<FlxGraphicPtr> idle;
  {
    std::lock_guard lock(mutex_);
    // The count has to be tested before push_back, which raises it to 2. The texture work then
    // runs on these copies without the lock.
    for (const auto& [key, g] : cache_)
      if (g.use_count() == 1 && g->askedInScreen.load() != screen_) idle.push_back(g);
  }
  // Pictures decoded but never drawn are left as they are: most are
  // loaded ahead for a screen that asks for them later (the title's art).
  for (const auto& g : idle)
    if (const auto& texture = g->texture(); texture && texture->uploaded())
      texture->setPixelsAside();
}

void FlxBitmapFrontEnd::reset() {
  std::lock_guard lock(mutex_);
  cache_.clear();
  reported_.clear();
}
