/*
 * Draws antialiased shapes and scaled pictures into an RGBA picture on the CPU. A `Shape` is a
 * distance function, negative inside, zero on the edge and positive outside, plus a box that
 * limits which pixels are visited. Outlining, moving, rotating and combining wrap existing
 * functions in new ones, so nothing is drawn until `fill` evaluates the result at each pixel
 * centre. `fill` turns distance into coverage, takes the colour from the `Paint` and passes both
 * to `blend`, where `drawPicture` ends as well. Any new shape must keep the sign rule and give a
 * box that holds all of it.
 */
#include "assets/canvas_painter.h"

#include <algorithm>
#include <cmath>

namespace wumbly {

namespace {

constexpr float kPi = 3.14159265358979f;

float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}
float clamp01(float v) {
  return std::clamp(v, 0.f, 1.f);
}

Box boundsOf(const std::vector<Vec2>& points) {
  // Starts inside out so that the first point sets all four sides. Without points it stays so, and
  // `fill` then visits no pixels.
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (Vec2 p : points) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

Box unionBox(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Distance from p to the segment ab.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = dot(ba, ba);
  // The nearest point's position along ab, held to 0..1 so that beyond an end the end itself
  // counts. For a (0,0), b (10,0) and p (13,4) it is 1.3, cut to 1, and the distance is 5. A
  // segment of no length is treated as the point a.
  const float h = len2 > 0 ? clamp01(dot(pa, ba) / len2) : 0.f;
  return (pa - ba * h).length();
}

Vec2 rotate(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

Color Paint::at(Vec2 p) const {
  switch (kind) {
    case Kind::Solid:
      return c0;
    case Kind::Linear: {
      const Vec2 d = p1 - p0;
      const float len2 = dot(d, d);
      // Projects p onto the line from p0 to p1, so colour changes only along that direction. From
      // (0,0) to (0,100), the point (30,25) gets a quarter of the way to c1.
      return Color::lerp(c0, c1, len2 > 0 ? clamp01(dot(p - p0, d) / len2) : 0.f);
    }
    case Kind::Radial:
      // Here p1.x is the radius, not a position: c0 at the centre p0, c1 from the radius outwards.
      return Color::lerp(c0, c1, p1.x > 0 ? clamp01((p - p0).length() / p1.x) : 0.f);
  }
  return c0;
}

Shape Shape::circle(Vec2 c, float r) {
  return Shape([c, r](Vec2 p) { return (p - c).length() - r; }, {c.x - r, c.y - r, c.x + r, c.y + r});
}

Shape Shape::ellipse(Vec2 c, float rx, float ry) {
  const float k = std::min(rx, ry);
  return Shape(
      [c, rx, ry, k](Vec2 p) {
        const Vec2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
        // Exact on the edge but only an estimate away from it. With rx 20 and ry 10, a point 10
        // pixels beyond the long end gives 5, so soft edges come out wider there.
        return (q.length() - 1.f) * k;
      },
      {c.x - rx, c.y - ry, c.x + rx, c.y + ry});
}

Shape Shape::roundedRect(float x, float y, float w, float h, float radius) {
  const Vec2 c{x + w / 2, y + h / 2};
  // Held to half the shorter side, so `inner` is never negative; a larger radius gives fully round
  // ends.
  const float r = std::clamp(radius, 0.f, std::min(w, h) / 2);
  const Vec2 inner{w / 2 - r, h / 2 - r};
  return Shape(
      [c, r, inner](Vec2 p) {
        const float qx = std::abs(p.x - c.x) - inner.x, qy = std::abs(p.y - c.y) - inner.y;
        const Vec2 outside{std::max(qx, 0.f), std::max(qy, 0.f)};
        // The first term measures points outside the inner box, the second those within it, and
        // one of them is always zero. For a 100 x 60 box at the origin with radius 10, the point
        // (103,34) gives 13 - 10 = 3, and the centre gives -20 - 10 = -30.
        return outside.length() + std::min(std::max(qx, qy), 0.f) - r;
      },
      {x, y, x + w, y + h});
}

Shape Shape::polygon(std::vector<Vec2> v) {
  // Taken before the points are moved into the function below, which leaves `v` unspecified.
  const Box b = boundsOf(v);
  return Shape(
      [v = std::move(v)](Vec2 p) {
        if (v.size() < 3) return 1e9f;
        const size_t n = v.size();
        float d2 = dot(p - v[0], p - v[0]);
        float sign = 1.f;
        // j trails i and starts at the last point, so the outline closes itself. Squared distances
        // are compared, which leaves a single square root for the end.
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
          const Vec2 e = v[j] - v[i], w = p - v[i];
          const float len2 = dot(e, e);
          const Vec2 q = w - e * (len2 > 0 ? clamp01(dot(w, e) / len2) : 0.f);
          d2 = std::min(d2, dot(q, q));
          // Crossing count along a horizontal ray decides inside or outside.
          const bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
          // Each edge crossed flips the sign, so an odd count is inside whichever way round the
          // points run. Pairing >= with < makes a corner level with p count for one of its two
          // edges, not both.
          if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d2);
      },
      b);
}

Shape Shape::regularPolygon(Vec2 c, float r, int sides, float rotationDeg) {
  std::vector<Vec2> v;
  for (int i = 0; i < sides; ++i) {
    // The -90 puts the first corner straight up, as y grows downwards, and positive rotation turns
    // clockwise. Four sides without rotation give a diamond: top, right, bottom, left.
    const float a = (rotationDeg - 90.f) * kPi / 180.f + 2 * kPi * float(i) / float(sides);
    v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return polygon(std::move(v));
}

Shape Shape::star(Vec2 c, float outer, float inner, int points, float rotationDeg) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Even points are tips and odd ones notches, half a step apart: 36 degrees for a five-pointed
    // star, with the first tip on top.
    const float r = i % 2 ? inner : outer;
    const float a = (rotationDeg - 90.f) * kPi / 180.f + kPi * float(i) / float(points);
    v.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return polygon(std::move(v));
}

Shape Shape::heart(Vec2 c, float size) {
  // The classic parametric heart, about 32 units across; scaled to `size`.
  std::vector<Vec2> v;
  // The curve spans 32 units of the 34, so the heart is slightly narrower than `size`: 340 gives a
  // scale of 10 and a width of 320.
  const float k = size / 34.f;
  for (int i = 0; i < 72; ++i) {
    const float t = 2 * kPi * float(i) / 72.f;
    const float s = std::sin(t);
    const float x = 16 * s * s * s;
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve's y points up, hence the minus. It runs from about 12 down to -17, and the 2.5
    // centres that on c.
    v.push_back({c.x + x * k, c.y - (y + 2.5f) * k});
  }
  return polygon(std::move(v));
}

Shape Shape::segment(Vec2 a, Vec2 b, float width) {
  return polyline({a, b}, width);
}

Shape Shape::polyline(const std::vector<Vec2>& points, float width) {
  const float h = width / 2;
  return Shape(
      [points, h](Vec2 p) {
        float d = 1e9f;
        for (size_t i = 0; i + 1 < points.size(); ++i)
          d = std::min(d, segmentDistance(p, points[i], points[i + 1]));
        // The loop needs two points, so a single one becomes a round dot here. With none the
        // distance stays huge and nothing is painted.
        if (points.size() == 1) d = (p - points[0]).length();
        return d - h;
      },
      boundsOf(points).grown(h));
}

Shape Shape::arc(Vec2 c, float r, float fromDeg, float toDeg, float width) {
  const float h = width / 2;
  const float from = fromDeg * kPi / 180.f;
  // An end before the start gives a span of 0, which leaves a dot at the start; a full turn or
  // more gives a closed ring.
  const float span = std::clamp((toDeg - fromDeg) * kPi / 180.f, 0.f, 2 * kPi);
  const Vec2 a = c + Vec2{std::cos(from), std::sin(from)} * r;
  const Vec2 b = c + Vec2{std::cos(from + span), std::sin(from + span)} * r;
  return Shape(
      [c, r, h, from, span, a, b](Vec2 p) {
        const Vec2 q = p - c;
        // Measures the angle from the arc's start within one turn, so arcs may pass through 0. For
        // 270 to 450 degrees, a point at 0 gives -270, which becomes 90 and lies within the span
        // of 180.
        float t = std::atan2(q.y, q.x) - from;
        while (t < 0) t += 2 * kPi;
        while (t >= 2 * kPi) t -= 2 * kPi;
        if (t <= span) return std::abs(q.length() - r) - h;
        // Beyond the span the nearer end point counts, which gives the arc round caps.
        return std::min((p - a).length(), (p - b).length()) - h;
      },
      Box{c.x - r, c.y - r, c.x + r, c.y + r}.grown(h));
}

Shape Shape::outline(float width) const {
  const float h = width / 2;
  // The line is centred on the edge: a width of 6 covers 3 pixels inside and 3 outside, hence the
  // box grown by half.
  return Shape([d = distance_, h](Vec2 p) { return std::abs(d(p)) - h; }, bounds_.grown(h));
}

Shape Shape::rounded(float by) const {
  // Moves the edge outwards by `by`, so the shape grows as its outer corners turn round.
  return Shape([d = distance_, by](Vec2 p) { return d(p) - by; }, bounds_.grown(by));
}

Shape Shape::moved(Vec2 by) const {
  // The shape moves by `by` because the point asked about is moved back by it.
  return Shape([d = distance_, by](Vec2 p) { return d(p - by); },
               {bounds_.x0 + by.x, bounds_.y0 + by.y, bounds_.x1 + by.x, bounds_.y1 + by.y});
}

Shape Shape::rotated(Vec2 pivot, float degrees) const {
  const float rad = degrees * kPi / 180.f;
  // The new box encloses the turned corners of the old one. It stays upright, so it can be larger
  // than the shape needs, and repeated turns widen it further.
  std::vector<Vec2> corners;
  for (Vec2 k : {Vec2{bounds_.x0, bounds_.y0}, Vec2{bounds_.x1, bounds_.y0}, Vec2{bounds_.x0, bounds_.y1},
                 Vec2{bounds_.x1, bounds_.y1}})
    corners.push_back(pivot + rotate(k - pivot, rad));
  return Shape([d = distance_, pivot, rad](Vec2 p) { return d(pivot + rotate(p - pivot, -rad)); },
               boundsOf(corners));
}

Shape unite(const Shape& a, const Shape& b) {
  return Shape([da = a.distance_, db = b.distance_](Vec2 p) { return std::min(da(p), db(p)); },
               unionBox(a.bounds_, b.bounds_));
}

Shape subtract(const Shape& a, const Shape& b) {
  // Negating b's distance swaps its inside and outside. Cutting cannot extend a, so a's box still
  // holds the result.
  return Shape([da = a.distance_, db = b.distance_](Vec2 p) { return std::max(da(p), -db(p)); }, a.bounds_);
}

Shape intersect(const Shape& a, const Shape& b) {
  // Boxes that do not meet give one that is inside out, which leaves `fill` nothing to cover.
  const Box box{std::max(a.bounds_.x0, b.bounds_.x0), std::max(a.bounds_.y0, b.bounds_.y0),
                std::min(a.bounds_.x1, b.bounds_.x1), std::min(a.bounds_.y1, b.bounds_.y1)};
  return Shape([da = a.distance_, db = b.distance_](Vec2 p) { return std::max(da(p), db(p)); }, box);
}

// Overwrites alpha along with the colour instead of blending, so a transparent colour really
// empties the picture.
void CanvasPainter::clear(Color c) {
  for (int y = 0; y < target_.height; ++y)
    for (int x = 0; x < target_.width; ++x) {
      std::uint8_t* px = target_.pixel(x, y);
      px[0] = roundedByte(clamp01(c.r) * 255);
      px[1] = roundedByte(clamp01(c.g) * 255);
      px[2] = roundedByte(clamp01(c.b) * 255);
      px[3] = roundedByte(clamp01(c.a) * 255);
    }
}

void CanvasPainter::fill(const Shape& shape, const Paint& paint, float softness) {
  // Keeps the division below away from zero; a tiny value gives a hard edge.
  softness = std::max(softness, 0.01f);
  const Box b = shape.bounds().grown(softness);
  const int x0 = std::max(0, int(std::floor(b.x0))), y0 = std::max(0, int(std::floor(b.y0)));
  const int x1 = std::min(target_.width, int(std::ceil(b.x1))),
            y1 = std::min(target_.height, int(std::ceil(b.y1)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{float(x) + 0.5f, float(y) + 0.5f};
      // Coverage falls from 1 to 0 over `softness` pixels centred on the edge. With softness 1, a
      // distance of -0.5 gives 1, 0 gives a half and 0.25 gives a quarter.
      const float coverage = clamp01(0.5f - shape.distance(p) / softness);
      if (coverage > 0) blend(x, y, paint.at(p), coverage);
    }
}

// Blur serves as the softness: 20 fades from full strength 10 pixels inside the edge to nothing 10
// pixels outside. Call it before filling the shape itself, or the shadow lies on top.
void CanvasPainter::shadow(const Shape& shape, Vec2 offset, float blur, Color c) {
  // A wide falloff centred on the edge looks like a blurred copy of the shape.
  fill(shape.moved(offset), c, blur);
}

void CanvasPainter::blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= target_.width || y >= target_.height) return;
  std::uint8_t* px = target_.pixel(x, y);
  const float sa = clamp01(c.a) * clamp01(coverage);
  // Besides saving work, this keeps `outA` above zero for the division in `mix`.
  if (sa <= 0) return;
  const float da = px[3] / 255.f;
  const float outA = sa + da * (1 - sa);
  const auto mix = [&](float s, std::uint8_t d) {
    // Source over destination with colours stored unmultiplied, so the weighted sum is divided by
    // the new alpha. Red at a quarter coverage on an empty pixel stays full red with alpha 0.25
    // rather than turning dark.
    const float v = (clamp01(s) * sa + d / 255.f * da * (1 - sa)) / outA;
    return roundedByte(clamp01(v) * 255);
  };
  px[0] = mix(c.r, px[0]);
  px[1] = mix(c.g, px[1]);
  px[2] = mix(c.b, px[2]);
  px[3] = roundedByte(outA * 255);
}

Color pixelColor(const Picture& p, int x, int y) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return {0, 0, 0, 0};
  const std::uint8_t* px = p.pixel(x, y);
  return Color::rgb255(px[0], px[1], px[2], px[3]);
}

Color sampleBilinear(const Picture& p, float x, float y) {
  if (p.width <= 0 || p.height <= 0) return {0, 0, 0, 0};
  // Clamp to the edge pixels so borders do not fade into a dark halo.
  x = std::clamp(x - 0.5f, 0.f, float(p.width - 1));
  y = std::clamp(y - 0.5f, 0.f, float(p.height - 1));
  // Pixel centres lie at half positions, hence the 0.5 taken off above: x 2.5 falls exactly on
  // pixel 2, and x 3 halfway between pixels 2 and 3.
  const int ix = int(x), iy = int(y);
  const float fx = x - float(ix), fy = y - float(iy);
  float r = 0, g = 0, b = 0, a = 0;
  for (int k = 0; k < 4; ++k) {
    // Bit 0 of k steps right and bit 1 steps down, visiting the four neighbours. At the last
    // column or row the step is held back and the edge pixel is used twice.
    const int sx = std::min(ix + (k & 1), p.width - 1), sy = std::min(iy + (k >> 1), p.height - 1);
    const float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
    const Color c = pixelColor(p, sx, sy);
    // Premultiplied, so transparent neighbours do not bleed their colour in.
    r += c.r * c.a * w;
    g += c.g * c.a * w;
    b += c.b * c.a * w;
    a += c.a * w;
  }
  if (a <= 0) return {0, 0, 0, 0};
  // Divides the alpha back out, as callers expect unmultiplied colour.
  return {r / a, g / a, b / a, a};
}

void CanvasPainter::drawPicture(const Picture& source, Box dest, float opacity) {
  if (source.width <= 0 || source.height <= 0 || dest.width() <= 0 || dest.height() <= 0) return;
  // Source pixels per target pixel. A picture 256 wide drawn 100 wide gives 2.56, so three samples
  // across each pixel; enlarging takes one.
  const float sx = float(source.width) / dest.width(), sy = float(source.height) / dest.height();
  // When shrinking, average several samples per target pixel instead of skipping source pixels.
  const int nx = std::max(1, int(std::ceil(sx))), ny = std::max(1, int(std::ceil(sy)));
  const int x0 = std::max(0, int(std::floor(dest.x0))), y0 = std::max(0, int(std::floor(dest.y0)));
  const int x1 = std::min(target_.width, int(std::ceil(dest.x1)));
  const int y1 = std::min(target_.height, int(std::ceil(dest.y1)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
          const float px = float(x) + (float(i) + 0.5f) / float(nx),
                      py = float(y) + (float(j) + 0.5f) / float(ny);
          // Skipped samples still count in the divisor below, so pixels partly outside `dest` fade
          // in proportion and its edges are smoothed.
          if (px < dest.x0 || px > dest.x1 || py < dest.y0 || py > dest.y1) continue;
          const Color c = sampleBilinear(source, (px - dest.x0) * sx, (py - dest.y0) * sy);
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      if (a <= 0) continue;
      // The colour is passed with alpha 1 because the samples' alpha is already in the coverage.
      // Two opaque and two empty samples at full opacity give a coverage of a half.
      blend(x, y, {r / a, g / a, b / a, 1.f}, a / float(nx * ny) * opacity);
    }
}

}  // namespace wumbly
