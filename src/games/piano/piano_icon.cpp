/*
 * Paints a small keyboard and two notes, measured in shares of s so it scales to any size; later
 * fills cover earlier ones, so the dark backing goes first and the black keys after the white.
 */
#include "games/piano/piano_icon.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

}  // namespace

void drawPianoIcon(CanvasPainter& p, float s) {
  const float x0 = s * 0.18f, y0 = s * 0.18f, w = s * 0.64f, h = s * 0.46f;
  p.fill(Shape::roundedRect(x0, y0, w, h, s * 0.04f).rounded(s * 0.02f), pal::ink);
  const float kw = w / 5.f;
  for (int i = 0; i < 5; ++i)
    p.fill(Shape::roundedRect(x0 + kw * float(i) + s * 0.006f, y0, kw - s * 0.012f, h, s * 0.025f),
           Paint::vertical(y0, pal::white, y0 + h, hex(0xE6E9F2)));
  // Each black key straddles the seam left of white key i: at s = 100 a white key is 12.8 wide, so
  // i = 1 spans about 27 to 34.6 around 30.8. Seam 3 stays bare, as between E and F.
  for (int i : {1, 2, 4})
    p.fill(Shape::roundedRect(x0 + kw * float(i) - kw * 0.3f, y0, kw * 0.6f, h * 0.58f, s * 0.015f),
           Paint::vertical(y0, hex(0x4A4E69), y0 + h * 0.58f, pal::ink));
  // A note floating above the keys.
  p.fill(Shape::circle({s * 0.7f, s * 0.82f}, s * 0.045f), pal::yellow);
  p.fill(Shape::segment({s * 0.735f, s * 0.82f}, {s * 0.735f, s * 0.7f}, s * 0.025f), pal::yellow);
  p.fill(Shape::circle({s * 0.3f, s * 0.8f}, s * 0.035f), pal::white);
  p.fill(Shape::segment({s * 0.325f, s * 0.8f}, {s * 0.325f, s * 0.7f}, s * 0.02f), pal::white);
}

}  // namespace wumbly
