/*
 * Draws a paw print from five outlined ellipses, all measured as fractions of s so that it scales
 * with the tile.
 */
#include "games/animals/animals_icon.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

}  // namespace

void drawAnimalsIcon(CanvasPainter& p, float s) {
  // A paw print.
  const Color c = hex(0x6B4226);
  sticker(p, Shape::ellipse({s * 0.5f, s * 0.58f}, s * 0.17f, s * 0.14f), c, pal::white, s * 0.025f);
  // Centres mirror about x = 0.5: 0.3 pairs with 0.7.
  const Vec2 toes[] = {{0.3f, 0.4f}, {0.42f, 0.28f}, {0.58f, 0.28f}, {0.7f, 0.4f}};
  for (Vec2 t : toes)
    sticker(p, Shape::ellipse({t.x * s, t.y * s}, s * 0.065f, s * 0.08f), c, pal::white, s * 0.025f);
}

}  // namespace wumbly
