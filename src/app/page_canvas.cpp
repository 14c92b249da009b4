#include "app/page_canvas.h"

#include <algorithm>
#include <cmath>

namespace wumbly {

PageCanvas pageCanvas(double cssWidth, double cssHeight, double deviceRatio, double budget) {
  PageCanvas c;
  const double w = std::max(1.0, cssWidth), h = std::max(1.0, cssHeight);
  // A browser that says nothing sensible about its screen gets a pixel per CSS pixel.
  const double device = std::isfinite(deviceRatio) && deviceRatio > 0 ? deviceRatio : 1.0;
  c.ratio = std::min(device, std::sqrt(budget / (w * h)));
  c.width = std::max(1, int(std::lround(w * c.ratio)));
  c.height = std::max(1, int(std::lround(h * c.ratio)));
  // Rounding must not carry the canvas over its budget.
  while (double(c.width) * c.height > budget && c.ratio > 0) {
    c.ratio *= 0.999;
    c.width = std::max(1, int(std::floor(w * c.ratio)));
    c.height = std::max(1, int(std::floor(h * c.ratio)));
  }
  return c;
}

}  // namespace wumbly
