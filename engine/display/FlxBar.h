#pragma once
// A progress bar: an empty bar with the filled part drawn over it, sized by
// a value between a minimum and a maximum. The value can follow a numeric
// field of another object (by the field's name, read every update).
//
//   auto bar = std::make_shared<FlxBar>(x, y, FlxBarFillDirection::RIGHT_TO_LEFT, 593, 11,
//                                       playState, "health", 0, 2);
//   bar->createFilledBar(0xFFFF0000, 0xFF66FF33);
#include <cstdint>
#include <memory>
#include <string>

#include "display/FlxSprite.h"

enum class FlxBarFillDirection {
  LEFT_TO_RIGHT,
  RIGHT_TO_LEFT,
  TOP_TO_BOTTOM,
  BOTTOM_TO_TOP,
  // Grows from the middle outwards.
  HORIZONTAL_INSIDE_OUT,
  VERTICAL_INSIDE_OUT
};

class FlxBar : public FlxSprite {
 public:
  // Throws std::invalid_argument when max <= min.
  FlxBar(double x = 0, double y = 0,
         FlxBarFillDirection direction = FlxBarFillDirection::LEFT_TO_RIGHT, int width = 100,
         int height = 10, const std::shared_ptr<FlxBasic>& parent = nullptr,
         std::string variable = "", double min = 0, double max = 100, bool showBorder = false);

  FlxBarFillDirection fillDirection;
  // Steps the filled part moves by.
  int numDivisions = 100;
  int barWidth;
  int barHeight;

  double min() const { return min_; }
  double max() const { return max_; }
  double range() const { return max_ - min_; }
  // Throws std::invalid_argument when max <= min; the value is clamped anew.
  void setRange(double min, double max);

  double getValue() const { return value_; }
  // Clamped to the range.
  void setValue(double value);
  // 0 to 100, rounded down; 100 above the maximum.
  double getPercent() const;
  void setPercent(double percent);

  // Follows `variable` of `parent` (a field of its field table).
  void setParent(const std::shared_ptr<FlxBasic>& parent, std::string variable);

  // Solid empty and filled bars; with a border, a 1-pixel frame of
  // `borderColor` around each.
  FlxBar& createFilledBar(std::uint32_t empty, std::uint32_t fill, bool showBorder = false,
                          std::uint32_t borderColor = 0xFFFFFFFF);

  // The drawn part of the filled bar, in bar pixels.
  const FlxRect& filledRect() const { return filled_; }

  void update(double elapsed) override;
  void draw() override;
  void destroy() override;
  const FieldTable& fields() const override;

 private:
  void updateFilledBar();
  void readParent();

  double min_ = 0;
  double max_ = 100;
  double value_ = 0;
  std::weak_ptr<FlxBasic> parent_;
  std::string variable_;
  FlxFramesCollectionPtr frontFrames_;
  FlxRect filled_;
};

using FlxBarPtr = std::shared_ptr<FlxBar>;
