/*
 * Draws three cups in a row with the middle one raised to show a ball, with sizes and places given
 * as shares of s so that the picture scales.
 */
#include "games/cup/cup_icon.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

}  // namespace

void drawCupIcon(CanvasPainter& p, float s) {
  const Color cols[] = {pal::red, pal::yellow, pal::purple};
  p.fill(Shape::circle({s * 0.5f, s * 0.7f}, s * 0.06f), pal::white);
  for (int i = 0; i < 3; ++i) {
    // The centres fall at 0.25, 0.5 and 0.75 of s. With y growing downward, the negative lift
    // raises the middle cup: its bottom moves from 0.74 s to 0.60 s, clear of the ball near 0.71
    // s.
    const float cx = s * (0.25f + 0.25f * float(i)), lift = i == 1 ? -s * 0.14f : 0;
    const float top = s * 0.34f + lift, bottom = s * 0.74f + lift;
    const Shape cup = Shape::polygon({{cx - s * 0.06f, top},
                                      {cx + s * 0.06f, top},
                                      {cx + s * 0.11f, bottom},
                                      {cx - s * 0.11f, bottom}})
                          .rounded(s * 0.015f);
    sticker(p, cup, cols[i], pal::white, s * 0.022f);
    p.fill(Shape::roundedRect(cx - s * 0.1f, bottom - s * 0.12f, s * 0.2f, s * 0.03f, s * 0.015f),
           hex(0xFFFFFF, 0.6f));
  }
  // Draw the revealed ball again so it sits in front of the raised cup's rim.
  sticker(p, Shape::circle({s * 0.5f, s * 0.71f}, s * 0.055f), pal::green, pal::white, s * 0.018f);
}

}  // namespace wumbly
