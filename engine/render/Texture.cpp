/*
 * Converts colours and manages the CPU copy of a picture, along with what is known about its
 * transparency. Coverage and shown cells are cached; markDirty() makes both be worked out again. A
 * picture with a source can drop its copies through setPixelsAside() and gets the CPU one back
 * through bringPixelsBack(). The pixel mutex is not recursive, so methods that take it must not
 * call each other while holding it.
 */
#include "render/Texture.h"

#include <algorithm>

#include "render/Renderer.h"
#include "render/ShownCells.h"

namespace vexa::render {

Rgba premultiply(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  std::uint32_t r = (argb >> 16) & 0xFF;
  std::uint32_t g = (argb >> 8) & 0xFF;
  std::uint32_t b = argb & 0xFF;
  if (a != 255) {
    // Adding 127 rounds to nearest: 200 at alpha 127 is 99.6 and becomes 100, not 99.
    r = (r * a + 127) / 255;
    g = (g * a + 127) / 255;
    b = (b * a + 127) / 255;
  }
  // Red goes into the low byte, so 0x80FF0000 becomes 0x80000080.
  return r | (g << 8) | (b << 16) | (a << 24);
}

std::uint32_t unpremultiply(Rgba p) {
  std::uint32_t r = p & 0xFF;
  std::uint32_t g = (p >> 8) & 0xFF;
  std::uint32_t b = (p >> 16) & 0xFF;
  std::uint32_t a = p >> 24;
  if (a == 0) return 0;
  if (a != 255) {
    // The clamp matters when a colour exceeds its alpha: 200 at alpha 100 would give 510 and spill
    // into the next channel.
    r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
    g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
    b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
  }
  return (a << 24) | (r << 16) | (g << 8) | b;
}

Texture::Texture(int width, int height, std::vector<Rgba> pixels, std::string key)
    : width_(width), height_(height), pixels_(std::move(pixels)), key_(std::move(key)) {
  // Pads with clear pixels or cuts the surplus, so the count matches the size.
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  coverage();
  shownCells();
}

Texture::Texture(GpuOnly, int width, int height, std::string key)
    : width_(width), height_(height), key_(std::move(key)) {
  // There are no CPU pixels to upload, so it must not start out dirty.
  dirty_.store(false);
}

Texture::~Texture() {
  if (gpu_.id != 0) releaseGpuTexture(gpu_.owner, gpu_.id);
}

namespace {
Texture::Coverage coverageOf(const std::vector<Rgba>& pixels, int width, int height) {
  if (pixels.empty() || pixels.size() != static_cast<size_t>(width) * height)
    return Texture::Coverage::Mixed;
  bool opaque = true, clear = true;
  for (Rgba p : pixels) {
    const Rgba a = p >> 24;
    opaque = opaque && a == 255;
    clear = clear && a == 0;
    if (!opaque && !clear) return Texture::Coverage::Mixed;
  }
  return opaque ? Texture::Coverage::Opaque : Texture::Coverage::Clear;
}
}  // namespace

Texture::Coverage Texture::coverage() const {
  if (auto known = coverage_.load(); known != kCoverageUnknown) return Coverage{known};
  std::lock_guard lock(pixelMutex_);
  const Coverage found = coverageOf(pixels_, width_, height_);
  coverage_.store(static_cast<std::uint8_t>(found));
  return found;
}

std::shared_ptr<const ShownCells> Texture::shownCells() const {
  std::lock_guard lock(pixelMutex_);
  // The exchange clears the flag before the rebuild, so a change marked meanwhile triggers another
  // one.
  if (cellsStale_.exchange(false)) {
    cells_.reset();
    const auto known = coverage_.load();
    // Calls coverageOf directly because coverage() would lock pixelMutex_ a second time.
    const Coverage found =
        known != kCoverageUnknown ? Coverage{known} : coverageOf(pixels_, width_, height_);
    // Pictures edited after upload change too often to be worth it.
    if (found == Coverage::Mixed && !keepPixels)
      if (auto cells = ShownCells::of(pixels_, width_, height_))
        cells_ = std::make_shared<const ShownCells>(std::move(*cells));
  }
  return cells_;
}

void Texture::reset(int width, int height, std::vector<Rgba> pixels) {
  std::lock_guard lock(pixelMutex_);
  // The new pixels replace any set aside, so the source must not be read over them.
  setAside_.store(false);
  width_ = width;
  height_ = height;
  pixels_ = std::move(pixels);
  pixels_.resize(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  markDirty();
}

void Texture::setPixelSource(PixelSource source) {
  std::lock_guard lock(pixelMutex_);
  source_ = std::move(source);
}

std::size_t Texture::setPixelsAside() {
  // What the pixels say about drawing stays known while they are away.
  coverage();
  // Both calls take pixelMutex_ themselves, so they come before the lock below.
  shownCells();
  std::lock_guard lock(pixelMutex_);
  if (!source_ || keepPixels || setAside_.load()) return 0;
  const bool uploaded = gpu_.id != 0;
  if (!uploaded && pixels_.empty()) return 0;
  std::size_t bytes = pixels_.capacity() * sizeof(Rgba);
  // Swapping with an empty vector frees the memory; clear() would keep the capacity.
  std::vector<Rgba>().swap(pixels_);
  if (uploaded) {
    releaseGpuTexture(gpu_.owner, gpu_.id);
    gpu_ = Gpu{};
    bytes += static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * sizeof(Rgba);
    // Sets just this flag, since markDirty() would also discard the coverage and cells worked out
    // above.
    dirty_.store(true);
  }
  setAside_.store(true);
  return bytes;
}

std::unique_lock<std::mutex> Texture::lockPixels() {
  bringPixelsBack();
  return std::unique_lock(pixelMutex_);
}

void Texture::bringPixelsBack() {
  if (!setAside_.load()) return;
  std::lock_guard lock(pixelMutex_);
  // Checked again under the lock, as another thread may have restored the pixels while this one
  // waited.
  if (!setAside_.load()) return;
  // The source runs with pixelMutex_ held, so it must not lock this texture.
  auto read = source_();
  const auto size = static_cast<size_t>(width_) * static_cast<size_t>(height_);
  if (read && read->size() == size) {
    pixels_ = std::move(*read);
  } else {
    // The file changed or went away since it was loaded: drawn clear.
    pixels_.assign(size, 0);
    coverage_.store(static_cast<std::uint8_t>(Coverage::Clear));
    cellsStale_.store(true);
  }
  setAside_.store(false);
}

const std::shared_ptr<Texture>& Texture::white() {
  static const std::shared_ptr<Texture> tex = [] {
    auto t = std::make_shared<Texture>(1, 1, std::vector<Rgba>{0xFFFFFFFFu}, "__white");
    t->keepPixels = true;
    return t;
  }();
  return tex;
}

}  // namespace vexa::render
