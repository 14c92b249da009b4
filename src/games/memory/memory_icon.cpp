/*
 * Paints two cards side by side, tilted ten degrees opposite ways: a blue one with a yellow
 * question mark and a white one with a red heart. Lengths are fractions of `s`, so the drawing
 * scales with the picture.
 */
#include "games/memory/memory_icon.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

}  // namespace

void drawMemoryIcon(CanvasPainter& p, float s) {
  const Shape back = Shape::roundedRect(s * 0.16f, s * 0.24f, s * 0.34f, s * 0.46f, s * 0.06f)
                         .rotated({s * 0.33f, s * 0.47f}, -10);
  sticker(p, back, pal::blue, pal::white, s * 0.025f);
  const Shape mark = unite(Shape::arc({s * 0.33f, s * 0.41f}, s * 0.06f, 180, 405, s * 0.04f),
                           Shape::circle({s * 0.33f, s * 0.58f}, s * 0.025f));
  // Turned about the blue card's own centre (0.16 + 0.34 / 2 = 0.33, 0.24 + 0.46 / 2 = 0.47), so
  // the mark tilts with it.
  p.fill(mark.rotated({s * 0.33f, s * 0.47f}, -10), pal::yellow);
  const Shape face = Shape::roundedRect(s * 0.5f, s * 0.24f, s * 0.34f, s * 0.46f, s * 0.06f)
                         .rotated({s * 0.67f, s * 0.47f}, 10);
  sticker(p, face, pal::white, hex(0xFFB347), s * 0.025f);
  p.fill(Shape::heart({s * 0.67f, s * 0.47f}, s * 0.2f), pal::red);
}

}  // namespace wumbly
