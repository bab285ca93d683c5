#pragma once
// The widget set's own look, drawn here rather than loaded: bevelled
// buttons and tabs in three states (normal, highlight, pressed, then the
// same three toggled), boxes with a one-pixel border, the check mark and
// the small icons of steppers and drop-downs. Graphics are cached by kind
// and size.
#include <cstdint>

#include "display/FlxGraphic.h"

class WidgetLook {
 public:
  enum class Style { BUTTON, TAB };
  enum class Icon { NONE, PLUS, MINUS, ARROW_DOWN, ARROW_UP };

  // The colours the widgets share.
  static constexpr std::uint32_t PANEL = 0xFF4A4E5C;
  static constexpr std::uint32_t PANEL_EDGE = 0xFF767B90;
  static constexpr std::uint32_t INK = 0xFF1E1F24;
  static constexpr std::uint32_t PAPER = 0xFFFFFFFF;
  static constexpr std::uint32_t HIGHLIGHT = 0xFF3B6FD8;
  static constexpr std::uint32_t BUTTON_TEXT = 0xFF333333;

  // Six frames of w x h stacked from the top: normal, highlight, pressed,
  // and the same toggled; an icon is drawn in the middle of each.
  static FlxGraphicPtr buttonFrames(int width, int height, Style style, Icon icon = Icon::NONE);
  // A filled box with a one-pixel edge.
  static FlxGraphicPtr box(int width, int height, std::uint32_t fill, std::uint32_t edge);
  // A size x size tick on a transparent ground.
  static FlxGraphicPtr checkMark(int size);
};
