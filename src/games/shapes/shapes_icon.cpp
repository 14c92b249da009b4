/*
 * Draws the game's menu icon: a red circle beside a blue square, with a yellow triangle below.
 * Positions and sizes are fractions of `s`, so the icon scales as a whole.
 */
#include "games/shapes/shapes_icon.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

}  // namespace

void drawShapesIcon(CanvasPainter& p, float s) {
  sticker(p, Shape::circle({s * 0.34f, s * 0.36f}, s * 0.14f), pal::red, pal::white, s * 0.025f);
  sticker(p, Shape::roundedRect(s * 0.52f, s * 0.24f, s * 0.26f, s * 0.26f, s * 0.03f), pal::blue, pal::white,
          s * 0.025f);
  sticker(p, Shape::regularPolygon({s * 0.5f, s * 0.63f}, s * 0.17f, 3).rounded(s * 0.01f), pal::yellow,
          pal::white, s * 0.025f);
}

}  // namespace wumbly
