/*
 * Loads fonts through FreeType, caches their rendered glyphs and finds them by name. A request to
 * the registry tries the registered names, then the asset bytes, then the default font, and
 * remembers the outcome. The FreeType library is shared and guarded by one mutex, while each font
 * guards its own glyph cache. Each font also holds the library, so its face can be released before
 * the library goes.
 */
#include "display/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "base/Log.h"
#include "display/EmbeddedFonts.h"
#include "display/GraphicAssets.h"

namespace vexa {
namespace {

// One FreeType library for the process; FreeType calls go through its lock.
struct Library {
  FT_Library lib = nullptr;
  std::mutex mutex;
  Library() { FT_Init_FreeType(&lib); }
  ~Library() {
    if (lib) FT_Done_FreeType(lib);
  }
};
// Fonts keep the library alive: static destruction order is not theirs.
const std::shared_ptr<Library>& library() {
  static const std::shared_ptr<Library> l = std::make_shared<Library>();
  return l;
}

std::string lower(std::string s) {
  // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
  // above 127 can be as plain char.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

std::string fileName(const std::string& id) {
  std::string s = id;
  auto colon = s.find(':');
  // Drops a prefix such as "lib:" but not a drive letter, whose colon is at index 1.
  // "lib:fonts/a.ttf" gives "a.ttf".
  if (colon != std::string::npos && colon > 1) s = s.substr(colon + 1);
  auto slash = s.find_last_of("/\\");
  return slash == std::string::npos ? s : s.substr(slash + 1);
}

const char* kDefaultFont = "nokiafc22.ttf";

}  // namespace

Font::Font(std::string name, std::span<const unsigned char> bytes,
           std::shared_ptr<std::vector<unsigned char>> storage)
    : name_(std::move(name)), storage_(std::move(storage)), library_(library()) {
  auto& l = *std::static_pointer_cast<Library>(library_);
  std::lock_guard lock(l.mutex);
  FT_Face face = nullptr;
  // FreeType reads from these bytes for as long as the face exists and makes no copy. storage_
  // keeps loaded data alive; a caller that passes no storage must keep the bytes itself. On
  // failure face_ stays null and glyph() returns empty glyphs.
  if (!l.lib ||
      FT_New_Memory_Face(l.lib, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face) != 0)
    return;
  face_ = face;
  family_ = face->family_name ? face->family_name : "";
  // Fonts that are not scalable can report 0 units, which would otherwise be a divisor below.
  unitsPerEm_ = face->units_per_EM ? face->units_per_EM : 1000;
  ascender_ = face->ascender;
  descender_ = face->descender;
}

Font::~Font() {
  if (!face_) return;
  auto& l = *std::static_pointer_cast<Library>(library_);
  std::lock_guard lock(l.mutex);
  FT_Done_Face(static_cast<FT_Face>(face_));
}

double Font::ascent(double size) const {
  return ascender_ / unitsPerEm_ * size;
}
double Font::descent(double size) const {
  // FreeType gives the descender as negative below the baseline, so the sign is turned.
  return -descender_ / unitsPerEm_ * size;
}

const Glyph& Font::glyph(char32_t cp, int size) {
  std::lock_guard own(mutex_);
  auto key = std::make_pair(size, cp);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;
  Glyph g;
  if (face_ && size > 0) {
    auto& l = *std::static_pointer_cast<Library>(library_);
    std::lock_guard lock(l.mutex);
    auto face = static_cast<FT_Face>(face_);
    // Needed for each new glyph, since one face serves all sizes.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size));
    // A character the font lacks gives index 0, so the font's own missing-glyph shape is drawn.
    FT_UInt index = FT_Get_Char_Index(face, cp);
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
      FT_GlyphSlot slot = face->glyph;
      // The advance is 16.16 fixed point: 491520 is 7.5 pixels.
      g.advance = static_cast<double>(slot->linearHoriAdvance) / 65536.0;
      g.width = static_cast<int>(slot->bitmap.width);
      g.height = static_cast<int>(slot->bitmap.rows);
      g.left = slot->bitmap_left;
      g.top = slot->bitmap_top;
      g.coverage.resize(static_cast<size_t>(g.width) * g.height);
      for (int y = 0; y < g.height; ++y) {
        // Rows can be padded, so pitch may exceed width and each row is copied by itself. The copy
        // is needed because the next load reuses the slot.
        const unsigned char* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        std::copy(row, row + g.width, g.coverage.begin() + static_cast<size_t>(y) * g.width);
      }
    }
  }
  // Failed loads are stored too, as empty glyphs, and are not tried again.
  return glyphs_.emplace(key, std::move(g)).first->second;
}

FontRegistry& FontRegistry::instance() {
  static FontRegistry registry;
  return registry;
}

void FontRegistry::add(const std::string& id, std::span<const unsigned char> bytes,
                       const std::vector<std::string>& names) {
  auto font = std::make_shared<Font>(fileName(id), bytes);
  std::lock_guard lock(mutex_);
  // One font answers to several keys in lower case: "x/Foo.ttf" is also found as "foo.ttf" and
  // "assets/fonts/foo.ttf". A later font with the same key replaces the earlier one.
  fonts_[lower(id)] = font;
  fonts_[lower(fileName(id))] = font;
  fonts_[lower("assets/fonts/" + fileName(id))] = font;
  for (const auto& n : names)
    if (!n.empty()) fonts_[lower(n)] = font;
}

void FontRegistry::registerEmbeddedFonts() {
  {
    // The lock ends with this block because add() takes mutex_ itself.
    std::lock_guard lock(mutex_);
    if (embeddedDone_) return;
    embeddedDone_ = true;
  }
  addEmbedded(defaultFonts());
}

void FontRegistry::addEmbedded(const std::vector<EmbeddedFont>& fonts) {
  for (const auto& f : fonts) {
    std::vector<std::string> names;
    std::string family = f.familyName;
    size_t start = 0;
    while (start <= family.size()) {
      size_t comma = family.find(',', start);
      // "A,B" gives two names. An empty family gives one empty name, which add() skips.
      names.push_back(family.substr(start, comma == std::string::npos ? comma : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    add(f.fileName, f.bytes, names);
  }
}

std::shared_ptr<Font> FontRegistry::lookup(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto it = fonts_.find(lower(key));
  // Falls back to the bare file name, so a path with an unknown folder still finds a registered
  // font.
  if (it == fonts_.end()) it = fonts_.find(lower(fileName(key)));
  return it == fonts_.end() ? nullptr : it->second;
}

bool FontRegistry::has(const std::string& nameOrId) {
  registerEmbeddedFonts();
  return lookup(nameOrId) != nullptr;
}

std::shared_ptr<Font> FontRegistry::defaultFont() {
  registerEmbeddedFonts();
  return lookup(kDefaultFont);
}

std::shared_ptr<Font> FontRegistry::get(const std::string& nameOrId) {
  registerEmbeddedFonts();
  if (nameOrId.empty()) return defaultFont();
  if (auto f = lookup(nameOrId)) return f;
  if (auto bytes = readAssetBytes(nameOrId)) {
    auto storage = std::make_shared<std::vector<unsigned char>>(std::move(*bytes));
    auto font = std::make_shared<Font>(fileName(nameOrId), std::span<const unsigned char>(*storage),
                                       storage);
    if (font->valid()) {
      std::lock_guard lock(mutex_);
      fonts_[lower(nameOrId)] = font;
      return font;
    }
  }
  trace("No font called \"", nameOrId, "\"; using the default font");
  // Fetched before locking, since lookup() takes the same mutex. Storing it under the requested
  // name means the asset is not read, nor the message traced, on the next request.
  auto fallback = defaultFont();
  std::lock_guard lock(mutex_);
  fonts_[lower(nameOrId)] = fallback;
  return fallback;
}

void registerEmbeddedFonts() {
  FontRegistry::instance().registerEmbeddedFonts();
}

}  // namespace vexa
