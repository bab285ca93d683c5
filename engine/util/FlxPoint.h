/*
 * Mutable value types of doubles with no checks on their contents; set() returns the object itself
 * so that calls can be chained.
 */
#pragma once
// Plain 2D point and rectangle values, as the framework passes them around.

struct FlxPoint {
  double x = 0;
  double y = 0;

  FlxPoint() = default;
  FlxPoint(double x_, double y_) : x(x_), y(y_) {}
  // An argument left out resets that coordinate to 0 rather than keeping it.
  FlxPoint& set(double x_ = 0, double y_ = 0) {
    x = x_;
    y = y_;
    return *this;
  }
  // Compares exactly, without a tolerance.
  bool operator==(const FlxPoint&) const = default;
};

struct FlxRect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  FlxRect() = default;
  FlxRect(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}
  FlxRect& set(double x_ = 0, double y_ = 0, double w = 0, double h = 0) {
    x = x_;
    y = y_;
    width = w;
    height = h;
    return *this;
  }
  double left() const { return x; }
  // Derived on each call, so it follows changes to x and width; a negative width puts it left of
  // left().
  double right() const { return x + width; }
  double top() const { return y; }
  double bottom() const { return y + height; }
  bool operator==(const FlxRect&) const = default;
};
