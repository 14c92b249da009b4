#pragma once
// A small antialiased 2D painter that draws straight into a Picture.
//
// Every shape is a signed distance (negative inside, in pixels) plus a box
// that bounds it. Coverage comes from the distance, so edges get one pixel of
// smooth falloff for free, and a wider falloff gives soft shadows and glows.
// Coordinates are picture pixels, y down, pixel centres at +0.5.
#include <functional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

// An axis-aligned box in picture pixels, y down.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  Box grown(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

// Where the colour of a pixel comes from.
struct Paint {
  enum class Kind { Solid, Linear, Radial };
  Kind kind = Kind::Solid;
  Color c0, c1;
  Vec2 p0, p1;  // Linear: from, to. Radial: centre, (radius, unused).

  static Paint solid(Color c) { return {Kind::Solid, c, c, {}, {}}; }
  static Paint linear(Vec2 from, Color c0, Vec2 to, Color c1) { return {Kind::Linear, c0, c1, from, to}; }
  // Vertical gradient between two heights, the most common case.
  static Paint vertical(float y0, Color top, float y1, Color bottom) {
    return linear({0, y0}, top, {0, y1}, bottom);
  }
  static Paint radial(Vec2 centre, float radius, Color inner, Color outer) {
    return {Kind::Radial, inner, outer, centre, {radius, 0}};
  }
  Color at(Vec2 p) const;
};

class Shape {
 public:
  using Distance = std::function<float(Vec2)>;
  Shape(Distance d, Box bounds) : distance_(std::move(d)), bounds_(bounds) {}

  float distance(Vec2 p) const { return distance_(p); }
  const Box& bounds() const { return bounds_; }

  static Shape circle(Vec2 centre, float radius);
  // Good enough for antialiasing as long as the ellipse is not extremely thin.
  static Shape ellipse(Vec2 centre, float rx, float ry);
  static Shape roundedRect(float x, float y, float w, float h, float radius);
  static Shape polygon(std::vector<Vec2> points);
  static Shape regularPolygon(Vec2 centre, float radius, int sides, float rotationDeg = 0);
  static Shape star(Vec2 centre, float outer, float inner, int points, float rotationDeg = 0);
  static Shape heart(Vec2 centre, float size);
  // A thick line with round caps; with several points, round joins too.
  static Shape segment(Vec2 a, Vec2 b, float width);
  static Shape polyline(const std::vector<Vec2>& points, float width);
  // An arc of a circle from `fromDeg` to `toDeg` (clockwise on screen, 0 = right), stroked with round caps.
  static Shape arc(Vec2 centre, float radius, float fromDeg, float toDeg, float width);

  Shape outline(float width) const;  // the band of `width` centred on the edge
  Shape rounded(float by) const;     // grows outward with rounded corners
  Shape moved(Vec2 by) const;
  Shape rotated(Vec2 pivot, float degrees) const;

  friend Shape unite(const Shape& a, const Shape& b);
  friend Shape subtract(const Shape& a, const Shape& b);
  friend Shape intersect(const Shape& a, const Shape& b);

 private:
  Distance distance_;
  Box bounds_;
};

class CanvasPainter {
 public:
  explicit CanvasPainter(Picture& target) : target_(target) {}

  Picture& target() { return target_; }
  int width() const { return target_.width; }
  int height() const { return target_.height; }

  void clear(Color c);
  // `softness` is the width of the edge falloff in pixels: 1 is a crisp
  // antialiased edge, larger values blur the edge (shadows, glows).
  void fill(const Shape& shape, const Paint& paint, float softness = 1.f);
  void fill(const Shape& shape, Color c, float softness = 1.f) { fill(shape, Paint::solid(c), softness); }
  void stroke(const Shape& shape, float width, Color c) { fill(shape.outline(width), c); }
  // A soft drop shadow under `shape`, drawn before the shape itself.
  void shadow(const Shape& shape, Vec2 offset, float blur, Color c);
  // Draws `source` scaled into `dest`, filtered (bilinear up, averaged down).
  void drawPicture(const Picture& source, Box dest, float opacity = 1.f);
  // Composites `c` over the pixel with the given coverage (source-over, straight alpha).
  void blend(int x, int y, Color c, float coverage);

 private:
  Picture& target_;
};

// Reads a picture's pixel as a colour; outside the picture it is transparent.
Color pixelColor(const Picture& p, int x, int y);
Color sampleBilinear(const Picture& p, float x, float y);

}  // namespace wumbly
