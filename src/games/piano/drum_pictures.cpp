#include "games/piano/drum_pictures.h"

#include "assets/canvas_painter.h"
#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

const Color kSilver = hex(0xC9D2DC), kGold = hex(0xF2C14E), kWood = hex(0xC98A4B), kStick = hex(0x8A5A2B);

// A drumstick or beater from `a` to `b`, with a round tip at `b`.
void stick(CanvasPainter& p, Vec2 a, Vec2 b, float width, Color c, float tip = 0) {
  Shape s = Shape::segment(a, b, width);
  if (tip > 0) s = unite(s, Shape::circle(b, tip));
  sticker(p, s, c, darker(c, 0.45f), width * 0.25f);
}

}  // namespace

void drawTrianglePicture(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  // The string it hangs from, then the bent bar, open at one corner as a real one is.
  p.fill(Shape::segment({s * 0.5f, s * 0.04f}, {s * 0.5f, s * 0.2f}, s * 0.018f), pal::red);
  const Shape bar = Shape::polyline({{s * 0.43f, s * 0.33f},
                                     {s * 0.5f, s * 0.2f},
                                     {s * 0.84f, s * 0.8f},
                                     {s * 0.16f, s * 0.8f},
                                     {s * 0.39f, s * 0.4f}},
                                    s * 0.07f);
  glossy(p, bar, kSilver, s * 0.018f);
  stick(p, {s * 0.97f, s * 0.34f}, {s * 0.66f, s * 0.55f}, s * 0.035f, hex(0x8C96A3));
}

void drawWoodBlockPicture(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Shape block = Shape::roundedRect(s * 0.1f, s * 0.42f, s * 0.8f, s * 0.36f, s * 0.08f);
  glossy(p, block, kWood, s * 0.02f);
  // The slit that makes it knock, and the grain.
  p.fill(Shape::roundedRect(s * 0.2f, s * 0.61f, s * 0.6f, s * 0.06f, s * 0.03f), hex(0x4A2A12));
  for (int i = 0; i < 2; ++i)
    p.fill(Shape::segment({s * 0.2f, s * (0.5f + 0.04f * float(i))},
                          {s * 0.8f, s * (0.51f + 0.04f * float(i))}, s * 0.008f),
           hex(0x8A5A2B, 0.5f));
  stick(p, {s * 0.9f, s * 0.1f}, {s * 0.56f, s * 0.33f}, s * 0.04f, kStick, s * 0.075f);
}

void drawCymbalPicture(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  // The stand: a pole on three feet.
  const Color metal = hex(0x6B7785);
  p.fill(Shape::segment({s * 0.5f, s * 0.4f}, {s * 0.5f, s * 0.86f}, s * 0.035f), metal);
  p.fill(Shape::segment({s * 0.5f, s * 0.84f}, {s * 0.28f, s * 0.95f}, s * 0.03f), metal);
  p.fill(Shape::segment({s * 0.5f, s * 0.84f}, {s * 0.72f, s * 0.95f}, s * 0.03f), metal);
  // The cymbal seen a little from above, with its bell and its grooves.
  const Vec2 c{s * 0.5f, s * 0.38f};
  const Shape disc = Shape::ellipse(c, s * 0.43f, s * 0.13f).rotated(c, -8);
  glossy(p, disc, kGold, s * 0.015f);
  for (float k : {0.72f, 0.5f})
    p.fill(Shape::ellipse(c, s * 0.43f * k, s * 0.13f * k).rotated(c, -8).outline(s * 0.01f),
           darker(kGold, 0.25f));
  glossy(p, Shape::ellipse({c.x, c.y - s * 0.035f}, s * 0.09f, s * 0.055f), lighter(kGold, 0.1f), s * 0.01f);
}

void drawCowbellPicture(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  // The handle it is held by, then the bell widening to its dark mouth.
  p.fill(Shape::arc({s * 0.44f, s * 0.24f}, s * 0.1f, 180, 360, s * 0.045f), hex(0x5B6470));
  const Shape bell = Shape::polygon(
      {{s * 0.3f, s * 0.22f}, {s * 0.58f, s * 0.22f}, {s * 0.74f, s * 0.84f}, {s * 0.14f, s * 0.84f}});
  glossy(p, bell.rounded(s * 0.02f), hex(0xB8C0C8), s * 0.02f);
  p.fill(Shape::ellipse({s * 0.44f, s * 0.84f}, s * 0.31f, s * 0.06f), hex(0x2B2D42));
  stick(p, {s * 0.98f, s * 0.28f}, {s * 0.66f, s * 0.52f}, s * 0.045f, kStick, s * 0.03f);
}

void drawWhistlePicture(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  // The ring for its cord, then the body: a round chamber and the mouthpiece.
  p.fill(Shape::circle({s * 0.78f, s * 0.3f}, s * 0.09f).outline(s * 0.035f), hex(0x6B7785));
  const Shape body = unite(Shape::circle({s * 0.58f, s * 0.58f}, s * 0.22f),
                           Shape::roundedRect(s * 0.1f, s * 0.36f, s * 0.5f, s * 0.17f, s * 0.05f));
  glossy(p, body, pal::orange, s * 0.02f);
  // The opening on top where the air comes out, and the sound it makes.
  p.fill(Shape::roundedRect(s * 0.36f, s * 0.38f, s * 0.12f, s * 0.06f, s * 0.02f), hex(0x2B2D42));
  for (int i = 0; i < 3; ++i)
    p.fill(Shape::arc({s * 0.42f, s * 0.36f}, s * (0.12f + 0.07f * float(i)), 230, 290, s * 0.022f),
           pal::blue);
}

}  // namespace wumbly
