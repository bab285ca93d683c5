/*
 * Keeps a text's style, layout and bitmap in step while putting off the costly drawing. Setters
 * that can change the measurements call relayout(), which measures at once and marks the pixels
 * dirty; those for colour, alignment and border only mark them. regenerate() then renders at most
 * once for any number of changes, when draw() or updateHitbox() asks for it.
 */
#include "display/FlxText.h"

#include <atomic>

#include "base/Log.h"

namespace {
// Atomic, so texts created on different threads still get distinct bitmap keys.
std::atomic<unsigned long long> nextTextId{0};
}

FlxText::FlxText(double x_, double y_, double fieldWidth, const std::string& text, int size, bool)
    : FlxSprite(x_, y_) {
  style_.font = vexa::FontRegistry::instance().defaultFont();
  style_.size = size;
  style_.fieldWidth = fieldWidth;
  style_.wordWrap = fieldWidth > 0;
  text_ = text;
  allowCollisions = FlxDirection::NONE;
  moves = false;
  // Needed even for an empty string, because this first pass creates the bitmap that regenerate()
  // draws into.
  relayout();
}

void FlxText::relayout() {
  layout_ = layoutText(style_, text_, layout_.textHeight);
  pixelsDirty_ = true;
  int w = layout_.bitmapWidth, h = layout_.bitmapHeight;
  // A new bitmap is made only when the size differs; otherwise the present one stays and gets new
  // pixels at the next regenerate().
  if (!graphic_ || graphic_->width() != w || graphic_->height() != h) {
    std::string key = "text#" + std::to_string(nextTextId++);
    auto bitmap = std::make_shared<BitmapData>(w, h, true, 0, key);
    auto g = std::make_shared<FlxGraphic>(key, bitmap, false);
    setFrames(g->imageFrame());
  }
}

void FlxText::regenerate() {
  if (!pixelsDirty_ || !graphic_) return;
  // Cleared here, so a draw right after updateHitbox() does not render again.
  pixelsDirty_ = false;
  auto pixels = renderText(style_, layout_);
  graphic_->texture()->reset(layout_.bitmapWidth, layout_.bitmapHeight, std::move(pixels));
  ++renderCount_;
}

void FlxText::setText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  relayout();
}

void FlxText::setSize(int size) {
  if (size == style_.size) return;
  style_.size = size;
  relayout();
}

void FlxText::setColor(std::uint32_t color) {
  // Forcing the alpha byte makes 0x00FF0000 and 0xFFFF0000 the same colour, so the test below sees
  // no change between them. Transparency is left to the sprite's alpha.
  color |= 0xFF000000u;
  if (color == style_.color) return;
  style_.color = color;
  pixelsDirty_ = true;
}

void FlxText::setFont(const std::string& font) {
  // Keeps the name as given, so getFont() returns an empty string when the default font is in use.
  fontName_ = font;
  style_.font = font.empty() ? vexa::FontRegistry::instance().defaultFont()
                             : vexa::FontRegistry::instance().get(font);
  relayout();
}

void FlxText::setAlignment(FlxTextAlign align) {
  if (align == style_.align) return;
  style_.align = align;
  pixelsDirty_ = true;
}

void FlxText::setAlignment(const std::string& align) {
  // The match is case-sensitive, and any other word, including an empty one, means left.
  if (align == "center")
    setAlignment(FlxTextAlign::CENTER);
  else if (align == "right")
    setAlignment(FlxTextAlign::RIGHT);
  else if (align == "justify")
    setAlignment(FlxTextAlign::JUSTIFY);
  else
    setAlignment(FlxTextAlign::LEFT);
}

void FlxText::setFieldWidth(double w) {
  style_.fieldWidth = w;
  style_.wordWrap = w > 0;
  relayout();
}

void FlxText::setAutoSize(bool on) {
  // A width of 0 is what getAutoSize() reports as automatic; the word wrap flag stays as it was.
  if (on) style_.fieldWidth = 0;
  relayout();
}

void FlxText::setWordWrap(bool on) {
  style_.wordWrap = on;
  relayout();
}

void FlxText::setBorderColor(std::uint32_t c) {
  // The border setters redraw within the present bitmap size; they do not measure again.
  style_.borderColor = c;
  pixelsDirty_ = true;
}
void FlxText::setBorderSize(double s) {
  style_.borderSize = s;
  pixelsDirty_ = true;
}
void FlxText::setBorderQuality(double q) {
  style_.borderQuality = q;
  pixelsDirty_ = true;
}
void FlxText::setShadowOffset(FlxPoint o) {
  style_.shadowOffset = o;
  pixelsDirty_ = true;
}

FlxText& FlxText::setFormat(const std::string& font, int size, std::uint32_t color,
                            std::optional<FlxTextAlign> alignment,
                            std::optional<FlxTextBorderStyle> border, std::uint32_t borderColor,
                            bool) {
  fontName_ = font;
  style_.font = font.empty() ? vexa::FontRegistry::instance().defaultFont()
                             : vexa::FontRegistry::instance().get(font);
  style_.size = size;
  style_.color = color | 0xFF000000u;
  if (alignment) style_.align = *alignment;
  style_.borderStyle = border.value_or(FlxTextBorderStyle::NONE);
  style_.borderColor = borderColor;
  style_.borderSize = 1;
  style_.borderQuality = 1;
  // Unlike setText or setSize, this has no test for equal values, so repeating the same format
  // each frame costs a layout and a render each time.
  relayout();
  return *this;
}

FlxText& FlxText::setFormat(const std::string& font, int size, std::uint32_t color,
                            const std::string& alignment, std::optional<FlxTextBorderStyle> border,
                            std::uint32_t borderColor, bool embedded) {
  // Passing nullopt selects the other overload, which leaves the alignment alone for the call
  // below to set. An empty alignment string therefore gives left, where nullopt would keep the
  // current one.
  setFormat(font, size, color, std::nullopt, border, borderColor, embedded);
  setAlignment(alignment);
  return *this;
}

FlxText& FlxText::setBorderStyle(FlxTextBorderStyle style, std::uint32_t color, double size,
                                 double quality) {
  style_.borderStyle = style;
  style_.borderColor = color;
  style_.borderSize = size;
  style_.borderQuality = quality;
  pixelsDirty_ = true;
  return *this;
}

void FlxText::updateHitbox() {
  regenerate();
  FlxSprite::updateHitbox();
}

void FlxText::draw() {
  regenerate();
  FlxSprite::draw();
}

const FieldTable& FlxText::fields() const {
  // Size drops any fraction, so 12.9 becomes 12. Colour goes through long long so that a negative
  // number wraps, -1 becoming 0xFFFFFFFF.
  static const FieldTable table(
      &FlxSprite::fields(),
      {
          VEXA_FIELD_WITH(FlxText, "size", o.getSize(), o.setSize(static_cast<int>(v))),
          VEXA_FIELD_WITH(FlxText, "color", o.getColor(),
                          o.setColor(static_cast<std::uint32_t>(static_cast<long long>(v)))),
          VEXA_FIELD_WITH(FlxText, "borderSize", o.getBorderSize(), o.setBorderSize(v)),
          VEXA_FIELD_WITH(FlxText, "fieldWidth", o.getFieldWidth(), o.setFieldWidth(v)),
      });
  return table;
}
