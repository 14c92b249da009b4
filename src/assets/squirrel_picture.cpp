#include "assets/squirrel_picture.h"

#include <cmath>
#include <vector>

#include "assets/canvas_painter.h"
#include "assets/drawing_kit.h"

namespace wumbly {

void drawSquirrel(Picture& pic) {
  using namespace kit;
  CanvasPainter p(pic);
  const float s = float(pic.width), rim = s * 0.012f;
  auto at = [s](float x, float y) { return Vec2{x * s, y * s}; };
  const Color fur = hex(0xC8672E), deep = hex(0x94461C), belly = hex(0xF5DDB8), ink = hex(0x2B2222);
  auto part = [&](const Shape& sh, Color c, float r) {
    p.fill(sh.rounded(r), ink);
    p.fill(sh, c);
  };
  // The tail: puffs along a curve rising from the rump, up behind the back
  // and curling forward over the head, thickest in the middle.
  Shape tail = Shape::circle(at(0.66f, 0.82f), s * 0.07f);
  for (int i = 1; i <= 20; ++i) {
    const float t = float(i) / 20;
    const float a = kPi * (0.55f - 1.25f * t);
    const Vec2 c =
        at(0.6f + 0.24f * std::cos(a) * (1 - 0.3f * t), 0.5f - 0.36f * std::sin(a) * (1 - 0.25f * t));
    tail = unite(tail, Shape::circle(c, s * (0.08f + 0.07f * std::sin(kPi * t))));
  }
  part(tail, fur, rim);
  // Its lighter fluff along the tail's inner edge.
  p.fill(subtract(tail, tail.moved({s * 0.035f, s * 0.02f})), lighter(fur, 0.35f));
  // Sitting up: the haunch, the body and the pale belly.
  part(Shape::ellipse(at(0.5f, 0.8f), s * 0.16f, s * 0.12f), fur, rim);
  part(Shape::ellipse(at(0.4f, 0.66f), s * 0.14f, s * 0.2f).rotated(at(0.4f, 0.66f), 12), fur, rim);
  p.fill(Shape::ellipse(at(0.36f, 0.7f), s * 0.075f, s * 0.14f).rotated(at(0.36f, 0.7f), 12), belly);
  // The hind foot on the ground.
  part(Shape::ellipse(at(0.42f, 0.91f), s * 0.11f, s * 0.035f), deep, rim * 0.6f);
  // The head with a tufted ear, facing left.
  part(Shape::polygon({at(0.38f, 0.3f), at(0.41f, 0.13f), at(0.47f, 0.31f)}).rounded(s * 0.015f), fur, rim);
  p.fill(Shape::polygon({at(0.41f, 0.29f), at(0.415f, 0.18f), at(0.445f, 0.29f)}), deep);
  part(Shape::ellipse(at(0.33f, 0.4f), s * 0.13f, s * 0.11f).rotated(at(0.33f, 0.4f), -10), fur, rim);
  p.fill(Shape::ellipse(at(0.25f, 0.44f), s * 0.07f, s * 0.05f), belly);
  p.fill(Shape::circle(at(0.19f, 0.42f), s * 0.02f), ink);
  p.fill(Shape::circle(at(0.32f, 0.37f), s * 0.032f), ink);
  p.fill(Shape::circle(at(0.31f, 0.36f), s * 0.01f), palette::white);
  // The nut in its front paws, held to its chin.
  part(Shape::ellipse(at(0.25f, 0.6f), s * 0.055f, s * 0.065f), hex(0xA8662E), rim * 0.6f);
  p.fill(Shape::ellipse(at(0.25f, 0.54f), s * 0.065f, s * 0.03f), hex(0x6A3E1C));
  for (float y : {0.59f, 0.64f}) part(Shape::ellipse(at(0.31f, y), s * 0.04f, s * 0.022f), fur, rim * 0.5f);
}

}  // namespace wumbly
