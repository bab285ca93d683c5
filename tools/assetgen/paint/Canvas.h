#pragma once
// Draws shapes into an image through a stack of transforms. Smooth art gets
// one pixel of anti-aliasing at every edge; pixel art (hard mode) fills a
// pixel exactly when its centre lies inside the shape.
#include <vector>

#include "paint/Image.h"
#include "paint/Paint.h"
#include "paint/Shape.h"

namespace assetgen {

class Canvas {
 public:
  explicit Canvas(Image& image, bool hardEdges = false);

  Image& image() { return image_; }
  bool hardEdges() const { return hard_; }

  void push(const Transform& t);  // applied inside the current transform
  void pop();
  const Transform& transform() const { return stack_.back(); }

  void fill(const Shape& s, const Paint& p, float opacity = 1.0f);
  // The shape grown by `width` in the line colour, then the shape itself: the
  // outlined look of all smooth art.
  void outlined(const Shape& s, const Paint& fillPaint, const Color& line, float width);
  // Only the band of the given width along the shape's edge, inside it.
  void edge(const Shape& s, const Color& line, float width, float opacity = 1.0f);

 private:
  Image& image_;
  bool hard_;
  std::vector<Transform> stack_;
};

}  // namespace assetgen
