/*
 * Draws a bar as two sprites in one: the empty picture through the normal sprite draw, then the
 * filled picture clipped to filled_. Changes of value, from setValue, setPercent, setRange or the
 * followed parent field, end in setValue, which clamps and has updateFilledBar recompute filled_.
 * Drawing only reads that rectangle. The range is kept positive by setRange, and the divisions by
 * range() rely on it.
 */
#include "display/FlxBar.h"

#include <cmath>
#include <stdexcept>

#include "core/FlxG.h"

namespace {
constexpr double kMaxPercent = 100;

// Solid bars of one size and colour are shared, as makeGraphic shares them.
FlxGraphicPtr barGraphic(int w, int h, std::uint32_t colour, bool border,
                         std::uint32_t borderColour) {
  if (!border) return FlxG::bitmap.create(w, h, colour);
  // Size and both colours are in the key, so bordered bars share a picture only when all of them
  // match.
  const std::string key = "bar:" + std::to_string(w) + "x" + std::to_string(h) + ":" +
                          std::to_string(colour) + ":" + std::to_string(borderColour);
  if (auto cached = FlxG::bitmap.get(key)) return cached;
  auto bitmap = std::make_shared<BitmapData>(w, h, true, borderColour, key);
  // The bitmap starts out all border colour and the inside is painted over it: a 100x10 bar gets a
  // 98x8 inside at (1, 1).
  bitmap->fillRect(FlxRect(1, 1, w - 2, h - 2), colour);
  return FlxG::bitmap.add(bitmap, false, key);
}

bool horizontal(FlxBarFillDirection d) {
  return d == FlxBarFillDirection::LEFT_TO_RIGHT || d == FlxBarFillDirection::RIGHT_TO_LEFT ||
         d == FlxBarFillDirection::HORIZONTAL_INSIDE_OUT;
}
}  // namespace

FlxBar::FlxBar(double x_, double y_, FlxBarFillDirection direction, int width_, int height_,
               const std::shared_ptr<FlxBasic>& parent, std::string variable, double min,
               double max, bool showBorder)
    : FlxSprite(x_, y_), fillDirection(direction), barWidth(width_), barHeight(height_) {
  setRange(min, max);
  // setRange has only clamped the initial 0, which a range of -1 to 1 would leave in the middle.
  // Starting from min_ makes the bar empty until a parent is read.
  value_ = min_;
  createFilledBar(0xFF005100, 0xFF00F400, showBorder);
  if (parent) setParent(parent, std::move(variable));
}

void FlxBar::setRange(double min, double max) {
  // Written as a negation so that a NaN bound throws too. The throw comes before any assignment,
  // so the old range survives.
  if (!(max > min)) throw std::invalid_argument("FlxBar: max cannot be less than or equal to min");
  min_ = min;
  max_ = max;
  setValue(value_);
}

void FlxBar::setValue(double value) {
  // fmin returns its other argument when one is NaN, so without this line a NaN would show as a
  // full bar.
  if (std::isnan(value)) value = min_;
  value_ = std::fmax(min_, std::fmin(value, max_));
  updateFilledBar();
}

double FlxBar::getPercent() const {
  if (value_ > max_) return kMaxPercent;
  return std::floor((value_ - min_) / range() * kMaxPercent);
}

void FlxBar::setPercent(double percent) {
  setValue(min_ + range() * percent / kMaxPercent);
}

void FlxBar::setParent(const std::shared_ptr<FlxBasic>& parent, std::string variable) {
  parent_ = parent;
  variable_ = std::move(variable);
  readParent();
}

void FlxBar::readParent() {
  auto parent = parent_.lock();
  if (!parent || parent->destroyed() || variable_.empty()) return;
  // The parent's raw number is compared with the clamped value_, so one outside the range is
  // clamped again at each update, with the same result.
  if (auto v = parent->getField(variable_); v && *v != value_) setValue(*v);
}

FlxBar& FlxBar::createFilledBar(std::uint32_t empty, std::uint32_t fill, bool showBorder,
                                std::uint32_t borderColor) {
  if (barWidth <= 0 || barHeight <= 0) return *this;
  auto back = barGraphic(barWidth, barHeight, empty, showBorder, borderColor);
  auto front = barGraphic(barWidth, barHeight, fill, showBorder, borderColor);
  if (back) setFrames(back->imageFrame());
  frontFrames_ = front ? front->imageFrame() : nullptr;
  updateFilledBar();
  return *this;
}

void FlxBar::updateFilledBar() {
  const double fraction = (value_ - min_) / range();
  const bool across = horizontal(fillDirection);
  const double maxScale = across ? barWidth : barHeight;
  const double interval = maxScale / std::max(1, numDivisions);
  // Only whole divisions are shown. With 200 pixels, 100 divisions and a fraction of 0.333, the
  // interval is 2, 66.6 / 2 truncates to 33, and the length is 66. RIGHT_TO_LEFT then starts at x
  // 134, HORIZONTAL_INSIDE_OUT at 67.
  const double length = std::round(std::trunc(fraction * maxScale / interval) * interval);
  filled_.set(0, 0, barWidth, barHeight);
  if (across)
    filled_.width = length;
  else
    filled_.height = length;
  switch (fillDirection) {
    case FlxBarFillDirection::RIGHT_TO_LEFT:
      filled_.x = barWidth - length;
      break;
    case FlxBarFillDirection::BOTTOM_TO_TOP:
      filled_.y = barHeight - length;
      break;
    case FlxBarFillDirection::HORIZONTAL_INSIDE_OUT:
      filled_.x = std::trunc((barWidth - length) / 2);
      break;
    case FlxBarFillDirection::VERTICAL_INSIDE_OUT:
      filled_.y = std::trunc((barHeight - length) / 2);
      break;
    default:
      break;
  }
}

void FlxBar::update(double elapsed) {
  readParent();
  FlxSprite::update(elapsed);
}

void FlxBar::draw() {
  FlxSprite::draw();
  if (!frontFrames_ || filled_.width <= 0 || filled_.height <= 0) return;
  // The filled bar is drawn with the same transform, cut to its length.
  auto backFrames = frames_;
  const FlxFrame* backFrame = frame_;
  auto backClip = clipRect;
  // FlxSprite::draw works from these members, so they are swapped for the second pass and must be
  // put back, or the next draw would show the filled picture as the empty one.
  frames_ = frontFrames_;
  frame_ = &frontFrames_->frames[0];
  clipRect = filled_;
  FlxSprite::draw();
  frames_ = std::move(backFrames);
  frame_ = backFrame;
  clipRect = backClip;
}

void FlxBar::destroy() {
  frontFrames_ = nullptr;
  parent_.reset();
  FlxSprite::destroy();
}

const FieldTable& FlxBar::fields() const {
  static const FieldTable table(
      &FlxSprite::fields(), {
                                VEXA_FIELD_WITH(FlxBar, "value", o.getValue(), o.setValue(v)),
                                VEXA_FIELD_WITH(FlxBar, "percent", o.getPercent(), o.setPercent(v)),
                                VEXA_FIELD(FlxBar, "numDivisions", numDivisions),
                            });
  return table;
}
