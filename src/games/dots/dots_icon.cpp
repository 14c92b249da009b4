/*
 * Draws five numbered dots with two strokes of a star already joined, scaled by s.
 */
#include "games/dots/dots_icon.h"

#include <cmath>
#include <string>
#include <vector>

#include "assets/drawing_kit.h"
#include "assets/pixel_font.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

}  // namespace

void drawDotsIcon(CanvasPainter& p, float s) {
  // Numbered dots half joined into a star.
  const Vec2 c{s * 0.5f, s * 0.5f};
  std::vector<Vec2> v;
  // A step of 144 degrees skips a corner each time, so joining neighbours in v draws the long
  // strokes of a star and not the sides of a pentagon. The first two strokes use dots 1 to 3,
  // which are yellow.
  for (int i = 0; i < 5; ++i) v.push_back(polar(c, s * 0.3f, -90.f + 144.f * float(i)));
  p.fill(Shape::polyline({v[0], v[1], v[2]}, s * 0.03f), pal::white);
  for (int i = 0; i < 5; ++i) {
    sticker(p, Shape::circle(v[size_t(i)], s * 0.055f), i < 3 ? pal::yellow : pal::white, pal::ink,
            s * 0.015f);
    const std::string n = std::to_string(i + 1);
    const float cell = s * 0.012f;
    drawPixelText(p, n, {v[size_t(i)].x - pixelTextWidth(n, cell) / 2, v[size_t(i)].y - cell * 3.5f}, cell,
                  pal::ink);
  }
}

}  // namespace wumbly
