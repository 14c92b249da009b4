/*
 * Joins three dots on the left to three on the right with bent white lines, matching dots by
 * colour and scaling all sizes with s.
 */
#include "games/matching/matching_icon.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

}  // namespace

void drawMatchingIcon(CanvasPainter& p, float s) {
  // Two columns of coloured dots joined by drawn lines.
  const Color cols[] = {pal::red, pal::green, pal::blue};
  const float left = s * 0.26f, right = s * 0.74f;
  const float ys[] = {0.3f, 0.48f, 0.66f};
  // Right-hand row of each left dot: red starts at 0.3 and ends at ys[2] = 0.66.
  const int to[] = {2, 0, 1};
  for (int i = 0; i < 3; ++i) {
    const Vec2 a{left, ys[i] * s}, b{right, ys[to[i]] * s};
    p.fill(Shape::polyline({a, {s * 0.42f, a.y}, {s * 0.58f, b.y}, b}, s * 0.035f), pal::white);
  }
  for (int i = 0; i < 3; ++i) {
    sticker(p, Shape::circle({left, ys[i] * s}, s * 0.06f), cols[i], pal::white, s * 0.022f);
    sticker(p, Shape::circle({right, ys[to[i]] * s}, s * 0.06f), cols[i], pal::white, s * 0.022f);
  }
}

}  // namespace wumbly
