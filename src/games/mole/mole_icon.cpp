/*
 * Paints the icon back to front from simple shapes, with positions and sizes given as fractions of
 * the side s so the proportions hold at any size.
 */
#include "games/mole/mole_icon.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

}  // namespace

void drawMoleIcon(CanvasPainter& p, float s) {
  const Vec2 c{s * 0.5f, s * 0.46f};
  // The mole peeks out of its hole.
  p.fill(Shape::ellipse({c.x, s * 0.74f}, s * 0.32f, s * 0.09f), hex(0x5A3A22));
  const Shape body =
      intersect(Shape::ellipse(c, s * 0.22f, s * 0.26f), Shape::roundedRect(0, 0, s, s * 0.74f, 0));
  sticker(p, body, hex(0xA47148), hex(0x5A3A22), s * 0.022f);
  p.fill(Shape::ellipse({c.x, c.y + s * 0.1f}, s * 0.13f, s * 0.09f), hex(0xE8C39E));
  // y grows downwards: the eyes sit above the nose, each highlight 0.01 s right of and above its
  // pupil's centre.
  for (float dx : {-0.08f, 0.08f}) {
    p.fill(Shape::circle({c.x + dx * s, c.y - s * 0.06f}, s * 0.035f), pal::ink);
    p.fill(Shape::circle({c.x + dx * s + s * 0.01f, c.y - s * 0.07f}, s * 0.012f), pal::white);
  }
  p.fill(Shape::ellipse({c.x, c.y + s * 0.03f}, s * 0.045f, s * 0.032f), pal::pink);
  // Painted last, so the grass overlaps the body's foot.
  p.fill(Shape::ellipse({s * 0.5f, s * 0.76f}, s * 0.36f, s * 0.05f), hex(0x7BC950));
}

}  // namespace wumbly
