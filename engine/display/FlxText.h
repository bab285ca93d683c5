#pragma once
// A sprite showing text rendered with FreeType into its own bitmap. Layout
// (and so width and height) is recomputed at every change; the pixels are
// redrawn only when text or format changed, at the next draw. `color` is the
// text colour baked into the bitmap; only alpha applies at draw.
#include <optional>
#include <string>

#include "display/FlxSprite.h"
#include "display/TextLayout.h"

class FlxText : public FlxSprite {
 public:
  // fieldWidth <= 0: the field follows the text and does not wrap.
  FlxText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "",
          int size = 8, bool embeddedFont = true);

  const std::string& getText() const { return text_; }
  void setText(const std::string& text);
  int getSize() const { return style_.size; }
  void setSize(int size);
  std::uint32_t getColor() const override { return style_.color; }
  void setColor(std::uint32_t color) override;
  // The font's id or name as given.
  const std::string& getFont() const { return fontName_; }
  void setFont(const std::string& font);
  FlxTextAlign getAlignment() const { return style_.align; }
  void setAlignment(FlxTextAlign align);
  // "left", "center", "right", "justify".
  void setAlignment(const std::string& align);
  double getFieldWidth() const { return style_.fieldWidth; }
  void setFieldWidth(double width);
  bool getAutoSize() const { return style_.fieldWidth <= 0; }
  void setAutoSize(bool on);
  bool getWordWrap() const { return style_.wordWrap; }
  void setWordWrap(bool on);

  FlxTextBorderStyle getBorderStyle() const { return style_.borderStyle; }
  std::uint32_t getBorderColor() const { return style_.borderColor; }
  double getBorderSize() const { return style_.borderSize; }
  double getBorderQuality() const { return style_.borderQuality; }
  void setBorderColor(std::uint32_t color);
  void setBorderSize(double size);
  void setBorderQuality(double quality);
  FlxPoint getShadowOffset() const { return style_.shadowOffset; }
  void setShadowOffset(FlxPoint offset);

  // An empty font means the default one; no alignment leaves it as it is;
  // no border means none. Border size and quality go back to 1.
  FlxText& setFormat(const std::string& font = "", int size = 8, std::uint32_t color = 0xFFFFFFFF,
                     std::optional<FlxTextAlign> alignment = std::nullopt,
                     std::optional<FlxTextBorderStyle> border = std::nullopt,
                     std::uint32_t borderColor = 0, bool embeddedFont = true);
  FlxText& setFormat(const std::string& font, int size, std::uint32_t color,
                     const std::string& alignment,
                     std::optional<FlxTextBorderStyle> border = std::nullopt,
                     std::uint32_t borderColor = 0, bool embeddedFont = true);
  FlxText& setBorderStyle(FlxTextBorderStyle style, std::uint32_t color = 0, double size = 1,
                          double quality = 1);

  double textWidth() const { return layout_.textWidth; }
  double textHeight() const { return layout_.textHeight; }
  const TextLayout& layout() const { return layout_; }
  const TextStyle& style() const { return style_; }
  // The bitmap is redrawn when needed before the draw.
  void regenerate();
  // How many times the pixels were redrawn (changes only).
  int renderCount() const { return renderCount_; }

  void updateHitbox() override;
  void draw() override;
  const FieldTable& fields() const override;

 private:
  void relayout();

  std::string text_;
  std::string fontName_;
  TextStyle style_;
  TextLayout layout_;
  bool pixelsDirty_ = true;
  int renderCount_ = 0;
};

using FlxTextPtr = std::shared_ptr<FlxText>;
