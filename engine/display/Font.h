#pragma once
// Fonts for text: a FreeType face per registered font file, reached by file
// id ("assets/fonts/nokiafc22.ttf", "nokiafc22.ttf") or by family name
// ("Nokia Cellphone FC Small").
// The framework's default fonts are compiled in and registered on first use;
// a game registers the fonts it compiles in (addEmbedded); other font files
// are read from the asset tree when first asked for.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "display/EmbeddedFonts.h"

namespace vexa {

struct Glyph {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top edge
  double advance = 0;
  std::vector<std::uint8_t> coverage;
};

class Font {
 public:
  // `bytes` must outlive the font (embedded data, or owned by `storage`).
  Font(std::string name, std::span<const unsigned char> bytes,
       std::shared_ptr<std::vector<unsigned char>> storage = nullptr);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& name() const { return name_; }
  const std::string& familyName() const { return family_; }
  bool valid() const { return face_ != nullptr; }
  // Line metrics in pixels at `size`.
  double ascent(double size) const;
  double descent(double size) const;
  // The glyph of a code point at a pixel size (cached).
  const Glyph& glyph(char32_t codepoint, int size);

 private:
  std::string name_;
  std::string family_;
  std::shared_ptr<std::vector<unsigned char>> storage_;
  std::shared_ptr<void> library_;  // the FreeType library, kept alive by its fonts
  void* face_ = nullptr;
  double unitsPerEm_ = 1;
  double ascender_ = 0;
  double descender_ = 0;
  std::mutex mutex_;
  std::map<std::pair<int, char32_t>, Glyph> glyphs_;
};

class FontRegistry {
 public:
  static FontRegistry& instance();

  // Registers a font under its file id and the given names.
  void add(const std::string& id, std::span<const unsigned char> bytes,
           const std::vector<std::string>& names = {});
  // By id, file name or family name; a font file of the asset tree is loaded
  // on first use. Falls back to the default font (and logs) when unknown.
  std::shared_ptr<Font> get(const std::string& nameOrId);
  bool has(const std::string& nameOrId);
  // The framework's default text font.
  std::shared_ptr<Font> defaultFont();
  // Registers compiled-in fonts under their file names and family names.
  void addEmbedded(const std::vector<EmbeddedFont>& fonts);
  // Registers the framework's default fonts (once).
  void registerEmbeddedFonts();

 private:
  std::shared_ptr<Font> lookup(const std::string& key);
  std::mutex mutex_;
  std::map<std::string, std::shared_ptr<Font>> fonts_;
  bool embeddedDone_ = false;
};

// Shorthand for the framework's default fonts.
void registerEmbeddedFonts();

}  // namespace vexa
