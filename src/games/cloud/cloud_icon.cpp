/*
 * Draws the game's menu icon from fractions of one side length, so it keeps its proportions at any
 * size.
 */
#include "games/cloud/cloud_icon.h"

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// Every part ends at 0.9 r below the centre, which gives the cloud a level base; it reaches 1.6 r
// to either side.
Shape cloudShape(Vec2 c, float r) {
  return unite(unite(Shape::circle({c.x - r * 0.9f, c.y + r * 0.2f}, r * 0.7f),
                     Shape::circle({c.x, c.y - r * 0.2f}, r)),
               unite(Shape::circle({c.x + r * 0.95f, c.y + r * 0.25f}, r * 0.65f),
                     Shape::roundedRect(c.x - r * 1.5f, c.y + r * 0.1f, r * 3.1f, r * 0.8f, r * 0.4f)));
}

}  // namespace

void drawCloudIcon(CanvasPainter& p, float s) {
  p.fill(Shape::circle({s * 0.72f, s * 0.3f}, s * 0.11f), pal::yellow);
  sticker(p, cloudShape({s * 0.47f, s * 0.56f}, s * 0.16f), pal::white, hex(0x8FB8DE), s * 0.02f);
  // A little paper plane flying over the cloud.
  const Shape plane = Shape::polygon({{s * 0.2f, s * 0.36f}, {s * 0.5f, s * 0.24f}, {s * 0.3f, s * 0.44f}});
  sticker(p, plane, pal::red, pal::white, s * 0.02f);
}

}  // namespace wumbly
