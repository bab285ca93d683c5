#pragma once
// A picture the renderer can draw from: premultiplied RGBA8 pixels kept on
// the CPU until the main thread uploads them at first use. Textures may be
// made and filled on any thread; only the renderer touches the GPU copy.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vexa::render {

class ShownCells;

// One pixel in memory order R, G, B, A (premultiplied).
using Rgba = std::uint32_t;

// 0xAARRGGBB (straight alpha) to a premultiplied pixel and back.
Rgba premultiply(std::uint32_t argb);
std::uint32_t unpremultiply(Rgba pixel);

class Texture {
 public:
  Texture(int width, int height, std::vector<Rgba> pixels, std::string key = {});
  // A texture that lives only on the GPU (a render target).
  struct GpuOnly {};
  Texture(GpuOnly, int width, int height, std::string key);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& key() const { return key_; }

  // CPU pixels; callers that change them must call markDirty() afterwards.
  // Empty once the renderer uploaded a texture that need not keep them.
  std::vector<Rgba>& pixels() { return pixels_; }
  const std::vector<Rgba>& pixels() const { return pixels_; }
  // Holds the CPU pixels for reading or changing them; a picture set aside
  // is read back first.
  std::unique_lock<std::mutex> lockPixels();
  void markDirty() {
    dirty_.store(true);
    coverage_.store(kCoverageUnknown);
    cellsStale_.store(true);
  }
  bool dirty() const { return dirty_.load(); }
  // Pixel buffers that are edited after upload (bitmaps, texts) keep theirs.
  bool keepPixels = false;
  // What the pixels' alpha says about drawing the picture: every pixel
  // opaque, every pixel clear, or some of each. Worked out from the CPU
  // copy at first ask and kept until the pixels change; a picture without
  // its CPU copy (a render target) is Mixed.
  enum class Coverage : std::uint8_t { Mixed, Opaque, Clear };
  Coverage coverage() const;
  // Where a mixed picture shows, cell by cell; null for a small or not mixed
  // picture, one edited after upload or one whose CPU copy is gone. Worked out when the texture is
  // made (pictures are decoded on loading threads) and again after a change.
  std::shared_ptr<const ShownCells> shownCells() const;
  // Replaces size and pixels at once (a text grown by its new content).
  void reset(int width, int height, std::vector<Rgba> pixels);

  // Where the pixels can be read again (a picture's file). With one, a
  // picture that is not shown can give back its copies until it is drawn
  // or read again.
  using PixelSource = std::function<std::optional<std::vector<Rgba>>()>;
  void setPixelSource(PixelSource source);
  // Gives back the copies of a picture with a source that is not edited
  // after upload: its CPU copy and the renderer's; both are made again at
  // its next draw. The bytes freed, 0 when it keeps them. Main thread only
  // (the renderer's copy goes at once).
  std::size_t setPixelsAside();
  bool pixelsSetAside() const { return setAside_.load(); }
  bool uploaded() const { return gpu_.id != 0; }
  // Reads the pixels of a picture set aside again (a source that fails or
  // gives another size leaves it clear, at its size); nothing otherwise.
  // lockPixels() calls it.
  void bringPixelsBack();

  // The renderer's handle; owner identifies the renderer that made it.
  struct Gpu {
    unsigned id = 0;
    unsigned owner = 0;
    int width = 0;
    int height = 0;
  };
  Gpu& gpu() { return gpu_; }
  void clearDirty() { dirty_.store(false); }

  // A shared 1x1 opaque white texture for solid fills.
  static const std::shared_ptr<Texture>& white();

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
  std::string key_;
  std::atomic<bool> dirty_{true};
  static constexpr std::uint8_t kCoverageUnknown = 0xFF;
  mutable std::atomic<std::uint8_t> coverage_{kCoverageUnknown};
  mutable std::atomic<bool> cellsStale_{true};
  mutable std::shared_ptr<const ShownCells> cells_;  // under pixelMutex_
  mutable std::mutex pixelMutex_;
  PixelSource source_;
  std::atomic<bool> setAside_{false};
  Gpu gpu_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace vexa::render
