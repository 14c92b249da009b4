#include "games/piano/instrument_pictures.h"

#include "assets/canvas_painter.h"
#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// An eighth note, its head at `head`, `r` the head's radius.
Shape eighthNote(Vec2 head, float r) {
  const Vec2 top{head.x + r * 0.95f, head.y - r * 3.6f};
  return unite(unite(Shape::ellipse(head, r * 1.2f, r * 0.9f).rotated(head, -20),
                     Shape::segment({top.x, head.y - r * 0.2f}, top, r * 0.4f)),
               Shape::polyline({top, {top.x + r * 1.3f, top.y + r * 1.1f}, {top.x + r * 1.2f, top.y + r * 2}},
                               r * 0.4f));
}

}  // namespace

void drawAcousticGuitarPicture(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 c{s * 0.5f, s * 0.5f};
  // Drawn upright, then laid at a slant as a child would hold it.
  auto slant = [&](const Shape& sh) { return sh.rotated(c, 38); };
  const Color wood = hex(0xE9A85B), edge = hex(0x7A4420), neck = hex(0x8A5230), fret = hex(0xE8E2D6);
  // The rounded figure-of-eight body: a wide lower bout, a smaller upper one.
  const Shape body = slant(unite(unite(Shape::ellipse({s * 0.5f, s * 0.72f}, s * 0.22f, s * 0.2f),
                                       Shape::ellipse({s * 0.5f, s * 0.47f}, s * 0.165f, s * 0.15f)),
                                 Shape::roundedRect(s * 0.37f, s * 0.5f, s * 0.26f, s * 0.2f, s * 0.08f)));
  p.shadow(body, {0, s * 0.02f}, s * 0.03f, hex(0x000000, 0.3f));
  p.fill(body.rounded(s * 0.018f), edge);
  p.fill(body, Paint::radial({s * 0.42f, s * 0.55f}, s * 0.45f, hex(0xF6C27F), wood));
  // The neck and the headstock with its tuning pegs.
  const Shape neckShape = slant(Shape::roundedRect(s * 0.465f, s * 0.1f, s * 0.07f, s * 0.4f, s * 0.015f));
  p.fill(neckShape.rounded(s * 0.008f), edge);
  p.fill(neckShape, neck);
  for (int i = 0; i < 5; ++i) {
    const float y = s * (0.16f + 0.065f * float(i));
    p.fill(slant(Shape::segment({s * 0.468f, y}, {s * 0.532f, y}, s * 0.008f)), fret);
  }
  const Shape head = slant(Shape::roundedRect(s * 0.445f, s * 0.01f, s * 0.11f, s * 0.11f, s * 0.025f));
  p.fill(head.rounded(s * 0.008f), edge);
  p.fill(head, neck);
  for (float y : {0.035f, 0.085f})
    for (float x : {0.43f, 0.57f}) {
      p.fill(slant(Shape::circle({s * x, s * y}, s * 0.02f)), edge);
      p.fill(slant(Shape::circle({s * x, s * y}, s * 0.013f)), pal::white);
    }
  // The round sound hole with its ring, which an electric guitar has not.
  p.fill(slant(Shape::circle({s * 0.5f, s * 0.5f}, s * 0.085f)), hex(0xB8702E));
  p.fill(slant(Shape::circle({s * 0.5f, s * 0.5f}, s * 0.065f)), hex(0x3A2210));
  // The bridge low on the body, and six strings from it up the neck.
  p.fill(slant(Shape::roundedRect(s * 0.43f, s * 0.76f, s * 0.14f, s * 0.035f, s * 0.012f)), edge);
  for (int i = 0; i < 6; ++i) {
    const float x = s * (0.475f + 0.01f * float(i));
    p.fill(slant(Shape::segment({x, s * 0.06f}, {x, s * 0.77f}, s * 0.004f)), hex(0xF4F1EA, 0.9f));
  }
  // A gloss along the lower bout.
  p.fill(slant(Shape::arc({s * 0.5f, s * 0.72f}, s * 0.17f, 200, 250, s * 0.025f)), hex(0xFFFFFF, 0.45f));
}

void drawChoirPicture(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  struct Singer {
    float x, y, size;
    Color robe, skin, hair;
  };
  // Two at the back, one in front: a group, not one person with a microphone.
  const Singer singers[] = {
      {0.24f, 0.5f, 0.9f, pal::blue, hex(0xF2C7A0), hex(0x6B3E1F)},
      {0.76f, 0.5f, 0.9f, pal::green, hex(0xC98E5F), hex(0x2B1D14)},
      {0.5f, 0.58f, 1.f, pal::red, hex(0xF6D2B0), hex(0xE0A030)},
  };
  const Color ink = hex(0x2B2222);
  for (const Singer& g : singers) {
    const float k = g.size * s;
    const Vec2 headC{s * g.x, s * g.y};
    // The robe with its white collar, and the songbook held in front.
    const Shape robe = Shape::polygon({{headC.x - k * 0.13f, headC.y + k * 0.12f},
                                       {headC.x + k * 0.13f, headC.y + k * 0.12f},
                                       {headC.x + k * 0.2f, s * 1.02f},
                                       {headC.x - k * 0.2f, s * 1.02f}})
                           .rounded(k * 0.03f);
    p.fill(robe.rounded(k * 0.012f), ink);
    p.fill(robe, Paint::vertical(headC.y, lighter(g.robe, 0.2f), s, g.robe));
    p.fill(Shape::polygon({{headC.x - k * 0.12f, headC.y + k * 0.13f},
                           {headC.x + k * 0.12f, headC.y + k * 0.13f},
                           {headC.x, headC.y + k * 0.22f}}),
           pal::white);
    const Shape book =
        Shape::roundedRect(headC.x - k * 0.11f, headC.y + k * 0.24f, k * 0.22f, k * 0.13f, k * 0.02f);
    p.fill(book.rounded(k * 0.01f), ink);
    p.fill(book, hex(0x5B3A8C));
    p.fill(Shape::segment({headC.x, headC.y + k * 0.25f}, {headC.x, headC.y + k * 0.36f}, k * 0.008f),
           hex(0xFFFFFF, 0.7f));
    // Head, hair, closed happy eyes and a round open mouth: singing.
    const float r = k * 0.13f;
    p.fill(Shape::circle(headC, r * 1.1f), ink);
    p.fill(Shape::ellipse({headC.x, headC.y - r * 0.25f}, r * 1.05f, r * 0.85f), g.hair);
    p.fill(Shape::circle({headC.x, headC.y + r * 0.05f}, r * 0.92f), g.skin);
    p.fill(Shape::ellipse({headC.x, headC.y - r * 0.75f}, r * 0.8f, r * 0.3f), g.hair);
    for (float side : {-1.f, 1.f})
      p.fill(Shape::arc({headC.x + side * r * 0.38f, headC.y}, r * 0.16f, 200, 340, r * 0.09f), ink);
    p.fill(Shape::ellipse({headC.x, headC.y + r * 0.45f}, r * 0.2f, r * 0.26f), hex(0x8A2B2B));
    p.fill(Shape::circle({headC.x - r * 0.6f, headC.y + r * 0.3f}, r * 0.14f), hex(0xF28C8C, 0.6f));
    p.fill(Shape::circle({headC.x + r * 0.6f, headC.y + r * 0.3f}, r * 0.14f), hex(0xF28C8C, 0.6f));
  }
  // Their song rising above them.
  p.fill(eighthNote({s * 0.2f, s * 0.28f}, s * 0.035f), pal::purple);
  p.fill(eighthNote({s * 0.47f, s * 0.2f}, s * 0.04f), pal::pink);
  p.fill(eighthNote({s * 0.76f, s * 0.26f}, s * 0.035f), pal::orange);
}

}  // namespace wumbly
