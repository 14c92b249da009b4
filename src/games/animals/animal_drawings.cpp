#include "games/animals/animal_drawings.h"

#include <cmath>

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// Drawing in fractions of the picture's side keeps every animal at the same scale.
struct Unit {
  float s;
  Vec2 at(float x, float y) const { return {x * s, y * s}; }
  Shape circle(float x, float y, float r) const { return Shape::circle(at(x, y), r * s); }
  Shape ellipse(float x, float y, float rx, float ry) const { return Shape::ellipse(at(x, y), rx * s, ry * s); }
  Shape poly(std::initializer_list<Vec2> pts) const {
    std::vector<Vec2> v;
    for (Vec2 p : pts) v.push_back(at(p.x, p.y));
    return Shape::polygon(v);
  }
  Shape line(std::initializer_list<Vec2> pts, float w) const {
    std::vector<Vec2> v;
    for (Vec2 p : pts) v.push_back(at(p.x, p.y));
    return Shape::polyline(v, w * s);
  }
};

const Color kInk = hex(0x2B2222);

// A soft dark rim behind a part, so parts read as one cartoon figure.
void part(CanvasPainter& p, const Shape& sh, Color fill, float rim) {
  p.fill(sh.rounded(rim), kInk);
  p.fill(sh, fill);
}

void eye(CanvasPainter& p, const Unit& u, float x, float y, float r, Color iris) {
  p.fill(u.circle(x, y, r), kInk);
  p.fill(u.circle(x, y, r * 0.8f), iris);
  p.fill(u.circle(x, y, r * 0.42f), kInk);
  p.fill(u.circle(x - r * 0.3f, y - r * 0.3f, r * 0.2f), pal::white);
}

}  // namespace

void drawLemur(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.012f;
  const Color grey = hex(0xA9A4A0), light = hex(0xEDEAE6);
  // The ringed tail curling up behind the body: black and white bands.
  std::vector<Vec2> tail;
  for (int i = 0; i <= 24; ++i) {
    const float t = float(i) / 24;
    const float a = 3.14159f * (0.5f + 1.3f * t);
    tail.push_back(u.at(0.62f + 0.22f * std::cos(a) * (1 - 0.35f * t) + 0.18f, 0.62f - 0.5f * t + 0.1f * std::sin(a)));
  }
  const Shape tailShape = Shape::polyline(tail, u.s * 0.085f);
  p.fill(tailShape.rounded(rim), kInk);
  p.fill(tailShape, light);
  for (int i = 1; i < 24; i += 3) {
    const Shape band = intersect(tailShape, Shape::circle(tail[size_t(i)], u.s * 0.035f));
    p.fill(band, kInk);
  }
  // Body, sitting.
  part(p, u.ellipse(0.45f, 0.7f, 0.2f, 0.2f), grey, rim);
  part(p, u.ellipse(0.45f, 0.75f, 0.12f, 0.14f), light, rim * 0.5f);
  // Head: pointed ears, pale face with the dark mask round big orange eyes.
  part(p, u.poly({{0.27f, 0.2f}, {0.34f, 0.36f}, {0.23f, 0.36f}}), grey, rim);
  part(p, u.poly({{0.63f, 0.2f}, {0.56f, 0.36f}, {0.67f, 0.36f}}), grey, rim);
  part(p, u.ellipse(0.45f, 0.41f, 0.2f, 0.17f), light, rim);
  p.fill(u.poly({{0.33f, 0.33f}, {0.44f, 0.42f}, {0.44f, 0.5f}, {0.3f, 0.44f}}).rounded(u.s * 0.03f), kInk);
  p.fill(u.poly({{0.57f, 0.33f}, {0.46f, 0.42f}, {0.46f, 0.5f}, {0.6f, 0.44f}}).rounded(u.s * 0.03f), kInk);
  eye(p, u, 0.375f, 0.415f, 0.045f, hex(0xFF9F1C));
  eye(p, u, 0.525f, 0.415f, 0.045f, hex(0xFF9F1C));
  p.fill(u.poly({{0.42f, 0.5f}, {0.48f, 0.5f}, {0.45f, 0.55f}}).rounded(u.s * 0.01f), kInk);
}

void drawSeagull(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.012f;
  const Color white = hex(0xFAFAFA), grey = hex(0x9AA6B2), yellow = hex(0xFFC933), orange = hex(0xF28C28);
  // Orange legs and webbed feet.
  p.fill(u.line({{0.45f, 0.7f}, {0.43f, 0.88f}}, 0.025f), orange);
  p.fill(u.line({{0.55f, 0.7f}, {0.57f, 0.88f}}, 0.025f), orange);
  p.fill(u.poly({{0.36f, 0.9f}, {0.43f, 0.86f}, {0.48f, 0.9f}}).rounded(u.s * 0.01f), orange);
  p.fill(u.poly({{0.52f, 0.9f}, {0.57f, 0.86f}, {0.64f, 0.9f}}).rounded(u.s * 0.01f), orange);
  // White body and tail with the grey folded wing and its black tip.
  part(p, u.poly({{0.8f, 0.5f}, {0.93f, 0.46f}, {0.86f, 0.6f}}), white, rim);
  part(p, u.ellipse(0.52f, 0.58f, 0.28f, 0.16f), white, rim);
  part(p, u.poly({{0.35f, 0.52f}, {0.62f, 0.46f}, {0.9f, 0.52f}, {0.62f, 0.64f}}).rounded(u.s * 0.02f), grey, rim);
  p.fill(u.poly({{0.78f, 0.5f}, {0.92f, 0.52f}, {0.8f, 0.58f}}).rounded(u.s * 0.01f), kInk);
  p.fill(u.circle(0.7f, 0.55f, 0.015f), white);
  // Round white head, yellow hooked beak with its red spot.
  part(p, u.circle(0.3f, 0.36f, 0.13f), white, rim);
  part(p, u.poly({{0.16f, 0.37f}, {0.0f + 0.04f, 0.4f}, {0.17f, 0.43f}}).rounded(u.s * 0.008f), yellow, rim * 0.6f);
  p.fill(u.circle(0.11f, 0.42f, 0.012f), pal::red);
  eye(p, u, 0.27f, 0.33f, 0.03f, hex(0xFFE066));
}

void drawVulture(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.012f;
  const Color brown = hex(0x4A3426), feather = hex(0x6B4B36), pink = hex(0xE89A8C), ruff = hex(0xF3EBDD);
  // A big hunched dark body with folded wings and a tail below.
  part(p, u.poly({{0.42f, 0.9f}, {0.58f, 0.9f}, {0.55f, 0.78f}, {0.45f, 0.78f}}), feather, rim);
  part(p, u.ellipse(0.5f, 0.62f, 0.28f, 0.24f), brown, rim);
  part(p, u.poly({{0.24f, 0.5f}, {0.36f, 0.46f}, {0.4f, 0.86f}, {0.24f, 0.74f}}).rounded(u.s * 0.03f), feather, rim);
  part(p, u.poly({{0.76f, 0.5f}, {0.64f, 0.46f}, {0.6f, 0.86f}, {0.76f, 0.74f}}).rounded(u.s * 0.03f), feather, rim);
  // Grey feet gripping.
  p.fill(u.line({{0.43f, 0.84f}, {0.4f, 0.92f}}, 0.03f), hex(0x9C9C9C));
  p.fill(u.line({{0.57f, 0.84f}, {0.6f, 0.92f}}, 0.03f), hex(0x9C9C9C));
  // The white ruff round the bare neck, and the bald pink head with a hooked beak.
  part(p, u.ellipse(0.5f, 0.43f, 0.17f, 0.08f), ruff, rim);
  for (int i = 0; i < 7; ++i) p.fill(u.circle(0.36f + 0.047f * float(i), 0.47f, 0.03f), ruff);
  part(p, u.line({{0.5f, 0.42f}, {0.5f, 0.3f}}, 0.06f), pink, rim);
  part(p, u.ellipse(0.5f, 0.24f, 0.1f, 0.085f), pink, rim);
  part(p, u.poly({{0.57f, 0.2f}, {0.7f, 0.24f}, {0.68f, 0.3f}, {0.58f, 0.28f}}).rounded(u.s * 0.01f), hex(0xE9D8A6),
       rim * 0.7f);
  eye(p, u, 0.5f, 0.22f, 0.022f, hex(0x8B2E1E));
}

void drawCoyote(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.012f;
  const Color tan = hex(0xC89B62), cream = hex(0xF2DEB8), dark = hex(0x7A5A3A);
  // The moon it howls at.
  p.fill(u.circle(0.78f, 0.22f, 0.15f), hex(0xFFE680));
  p.fill(u.circle(0.74f, 0.18f, 0.03f), hex(0xF2D060));
  p.fill(u.circle(0.84f, 0.28f, 0.02f), hex(0xF2D060));
  // Sitting body, bushy tail on the ground.
  part(p, u.poly({{0.52f, 0.9f}, {0.86f, 0.88f}, {0.92f, 0.8f}, {0.6f, 0.82f}}).rounded(u.s * 0.03f), dark, rim);
  part(p, u.poly({{0.3f, 0.9f}, {0.62f, 0.9f}, {0.58f, 0.55f}, {0.42f, 0.42f}, {0.32f, 0.55f}}).rounded(u.s * 0.03f),
       tan, rim);
  part(p, u.poly({{0.37f, 0.88f}, {0.44f, 0.88f}, {0.42f, 0.6f}, {0.36f, 0.62f}}).rounded(u.s * 0.01f), cream,
       rim * 0.5f);
  // Head raised to the sky: long snout pointing up and right, tall ears back.
  part(p, u.poly({{0.36f, 0.46f}, {0.4f, 0.3f}, {0.6f, 0.12f}, {0.64f, 0.17f}, {0.52f, 0.34f}, {0.5f, 0.46f}})
              .rounded(u.s * 0.025f),
       tan, rim);
  part(p, u.poly({{0.37f, 0.32f}, {0.28f, 0.18f}, {0.44f, 0.26f}}).rounded(u.s * 0.01f), tan, rim);
  p.fill(u.poly({{0.36f, 0.29f}, {0.31f, 0.22f}, {0.41f, 0.27f}}), dark);
  p.fill(u.circle(0.625f, 0.135f, 0.02f), kInk);
  // The open mouth of the howl.
  p.fill(u.line({{0.52f, 0.3f}, {0.6f, 0.2f}}, 0.012f), kInk);
  p.fill(u.circle(0.46f, 0.28f, 0.016f), kInk);
  // Front legs.
  p.fill(u.line({{0.46f, 0.66f}, {0.46f, 0.9f}}, 0.035f), tan);
}

void drawPuma(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.014f;
  const Color tawny = hex(0xC9965A), shade = hex(0xA8743C), white = hex(0xF6EEE2);
  // Small round ears, dark at the back.
  part(p, u.circle(0.27f, 0.24f, 0.09f), kInk, rim);
  part(p, u.circle(0.73f, 0.24f, 0.09f), kInk, rim);
  p.fill(u.circle(0.28f, 0.26f, 0.05f), shade);
  p.fill(u.circle(0.72f, 0.26f, 0.05f), shade);
  // A broad plain head without stripes or spots or mane.
  part(p, u.ellipse(0.5f, 0.52f, 0.33f, 0.32f), tawny, rim);
  // The white muzzle and chin with the dark lip corners pumas have.
  part(p, u.ellipse(0.5f, 0.7f, 0.17f, 0.13f), white, rim * 0.4f);
  p.fill(u.circle(0.35f, 0.66f, 0.035f), kInk);
  p.fill(u.circle(0.65f, 0.66f, 0.035f), kInk);
  // Dark tear lines from the eyes.
  p.fill(u.line({{0.38f, 0.46f}, {0.43f, 0.58f}}, 0.018f), hex(0x5A3A22));
  p.fill(u.line({{0.62f, 0.46f}, {0.57f, 0.58f}}, 0.018f), hex(0x5A3A22));
  eye(p, u, 0.37f, 0.45f, 0.05f, hex(0xD8B33A));
  eye(p, u, 0.63f, 0.45f, 0.05f, hex(0xD8B33A));
  p.fill(u.poly({{0.44f, 0.6f}, {0.56f, 0.6f}, {0.5f, 0.67f}}).rounded(u.s * 0.015f), hex(0x8A4A3A));
  p.fill(u.line({{0.5f, 0.67f}, {0.5f, 0.72f}}, 0.012f), kInk);
  p.fill(u.line({{0.5f, 0.72f}, {0.44f, 0.75f}}, 0.012f), kInk);
  p.fill(u.line({{0.5f, 0.72f}, {0.56f, 0.75f}}, 0.012f), kInk);
}

void drawToad(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.014f;
  const Color olive = hex(0x8C7440), belly = hex(0xD9C58E), wart = hex(0x6A5530);
  // A wide, squat, lumpy body sitting low, legs folded at the sides.
  part(p, u.ellipse(0.22f, 0.78f, 0.14f, 0.09f), olive, rim);
  part(p, u.ellipse(0.78f, 0.78f, 0.14f, 0.09f), olive, rim);
  part(p, u.ellipse(0.5f, 0.62f, 0.38f, 0.26f), olive, rim);
  part(p, u.ellipse(0.5f, 0.76f, 0.22f, 0.11f), belly, rim * 0.4f);
  // Warts.
  const float warts[][3] = {{0.28f, 0.55f, 0.03f}, {0.36f, 0.66f, 0.025f}, {0.7f, 0.56f, 0.03f}, {0.64f, 0.68f, 0.025f},
                            {0.22f, 0.64f, 0.022f}, {0.8f, 0.64f, 0.022f}, {0.5f, 0.5f, 0.02f}, {0.43f, 0.58f, 0.018f},
                            {0.58f, 0.58f, 0.018f}};
  for (const auto& w : warts) {
    p.fill(u.circle(w[0], w[1], w[2]), wart);
    p.fill(u.circle(w[0] - w[2] * 0.3f, w[1] - w[2] * 0.3f, w[2] * 0.35f), lighter(olive, 0.3f));
  }
  // Eyes on top with golden irises and the toad's flat pupils.
  for (float x : {0.33f, 0.67f}) {
    part(p, u.circle(x, 0.4f, 0.09f), olive, rim);
    p.fill(u.circle(x, 0.39f, 0.065f), hex(0xE0A526));
    p.fill(u.ellipse(x, 0.39f, 0.05f, 0.016f), kInk);
    p.fill(u.circle(x - 0.02f, 0.365f, 0.012f), pal::white);
  }
  // The wide grumpy mouth.
  p.fill(Shape::arc(u.at(0.5f, 0.42f), u.s * 0.26f, 55, 125, u.s * 0.016f), kInk);
}

}  // namespace wumbly
