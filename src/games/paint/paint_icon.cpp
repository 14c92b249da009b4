/*
 * Draws a painter's palette with five blobs and a brush as an icon; coordinates are fractions of
 * the side `s`, so it scales to any size, and later fills cover earlier ones.
 */
#include "games/paint/paint_icon.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

}  // namespace

void drawPaintIcon(CanvasPainter& p, float s) {
  // A palette with blobs of paint and a brush across it.
  const Shape board = subtract(Shape::ellipse({s * 0.48f, s * 0.5f}, s * 0.32f, s * 0.25f),
                               Shape::circle({s * 0.6f, s * 0.6f}, s * 0.05f));
  sticker(p, board, hex(0xF5D7A1), pal::brown, s * 0.025f);
  const Color blobs[] = {pal::red, pal::yellow, pal::green, pal::blue, pal::purple};
  // Paired with `blobs` by index; the loop's 5 must match the length of both.
  const Vec2 at[] = {{0.3f, 0.48f}, {0.38f, 0.35f}, {0.52f, 0.32f}, {0.66f, 0.4f}, {0.42f, 0.62f}};
  for (int i = 0; i < 5; ++i) p.fill(Shape::circle({at[i].x * s, at[i].y * s}, s * 0.05f), blobs[i]);
  p.fill(Shape::segment({s * 0.84f, s * 0.2f}, {s * 0.58f, s * 0.64f}, s * 0.05f), pal::brown);
  p.fill(Shape::segment({s * 0.6f, s * 0.6f}, {s * 0.54f, s * 0.72f}, s * 0.07f), pal::pink);
}

}  // namespace wumbly
