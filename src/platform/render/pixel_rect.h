#pragma once
#include <algorithm>
#include <array>

namespace wumbly {

// A rectangle of whole canvas pixels, top-left origin.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  long area() const { return long(w) * h; }
  bool intersects(const PixelRect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  // The part of this rectangle inside `o` (empty when they do not meet).
  PixelRect clippedTo(const PixelRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  }
  // This rectangle without `hole` (which lies inside it): the strips above
  // and below it, and those beside it; some may be empty.
  std::array<PixelRect, 4> around(const PixelRect& hole) const {
    const int right = hole.x + hole.w, bottom = hole.y + hole.h;
    return {{{x, y, w, hole.y - y},
             {x, bottom, w, y + h - bottom},
             {x, hole.y, hole.x - x, hole.h},
             {right, hole.y, x + w - right, hole.h}}};
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace wumbly
