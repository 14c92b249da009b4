#include "games/animals/animal_drawings.h"

#include <cmath>
#include <vector>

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
  Shape ellipse(float x, float y, float rx, float ry) const {
    return Shape::ellipse(at(x, y), rx * s, ry * s);
  }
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
    tail.push_back(
        u.at(0.62f + 0.22f * std::cos(a) * (1 - 0.35f * t) + 0.18f, 0.62f - 0.5f * t + 0.1f * std::sin(a)));
  }
  const Shape tailShape = Shape::polyline(tail, u.s * 0.085f);
  p.fill(tailShape.rounded(rim), kInk);
  p.fill(tailShape, light);
  // Black rings across the tail, square to it.
  for (int i = 1; i < 24; i += 3) {
    const Vec2 a = tail[size_t(i - 1)], b = tail[size_t(i + 1)], c = tail[size_t(i)];
    Vec2 n{-(b.y - a.y), b.x - a.x};
    const float len = std::sqrt(n.x * n.x + n.y * n.y);
    n = {n.x / len * u.s * 0.08f, n.y / len * u.s * 0.08f};
    const Shape ring = Shape::segment({c.x - n.x, c.y - n.y}, {c.x + n.x, c.y + n.y}, u.s * 0.04f);
    p.fill(intersect(tailShape, ring), kInk);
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
  part(p, u.poly({{0.35f, 0.52f}, {0.62f, 0.46f}, {0.9f, 0.52f}, {0.62f, 0.64f}}).rounded(u.s * 0.02f), grey,
       rim);
  p.fill(u.poly({{0.78f, 0.5f}, {0.92f, 0.52f}, {0.8f, 0.58f}}).rounded(u.s * 0.01f), kInk);
  p.fill(u.circle(0.7f, 0.55f, 0.015f), white);
  // Round white head, yellow hooked beak with its red spot.
  part(p, u.circle(0.3f, 0.36f, 0.13f), white, rim);
  part(p, u.poly({{0.16f, 0.37f}, {0.0f + 0.04f, 0.4f}, {0.17f, 0.43f}}).rounded(u.s * 0.008f), yellow,
       rim * 0.6f);
  p.fill(u.circle(0.11f, 0.42f, 0.012f), pal::red);
  eye(p, u, 0.27f, 0.33f, 0.03f, hex(0xFFE066));
}

void drawVulture(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.012f;
  const Color brown = hex(0x4A3426), feather = hex(0x654532), tip = hex(0x2E2018), pink = hex(0xE3907F),
              ruff = hex(0xF3EBDD);
  // A hunched, pear-shaped body on a branch, with the long wings folded down its sides.
  p.fill(Shape::segment(u.at(0.1f, 0.88f), u.at(0.92f, 0.84f), u.s * 0.05f).rounded(rim), kInk);
  p.fill(Shape::segment(u.at(0.1f, 0.88f), u.at(0.92f, 0.84f), u.s * 0.05f), hex(0x8A6A45));
  part(p, u.poly({{0.44f, 0.8f}, {0.56f, 0.8f}, {0.6f, 0.93f}, {0.4f, 0.93f}}).rounded(u.s * 0.01f), tip,
       rim);
  part(p, u.ellipse(0.5f, 0.6f, 0.24f, 0.25f), brown, rim);
  const Shape leftWing = u.poly({{0.3f, 0.44f}, {0.42f, 0.42f}, {0.44f, 0.8f}, {0.3f, 0.9f}, {0.22f, 0.66f}})
                             .rounded(u.s * 0.04f);
  const Shape rightWing = u.poly({{0.7f, 0.44f}, {0.58f, 0.42f}, {0.56f, 0.8f}, {0.7f, 0.9f}, {0.78f, 0.66f}})
                              .rounded(u.s * 0.04f);
  part(p, leftWing, feather, rim);
  part(p, rightWing, feather, rim);
  // Feather edges on the wings.
  for (int i = 0; i < 3; ++i) {
    const float y = 0.6f + 0.08f * float(i);
    p.fill(u.line({{0.28f, y}, {0.4f, y + 0.04f}}, 0.01f), tip);
    p.fill(u.line({{0.72f, y}, {0.6f, y + 0.04f}}, 0.01f), tip);
  }
  // Grey feet gripping the branch.
  p.fill(u.line({{0.45f, 0.8f}, {0.43f, 0.86f}}, 0.03f), hex(0x9C9C9C));
  p.fill(u.line({{0.55f, 0.8f}, {0.57f, 0.86f}}, 0.03f), hex(0x9C9C9C));
  // The fluffy white ruff round the bare neck.
  Shape collar = u.ellipse(0.5f, 0.42f, 0.16f, 0.07f);
  for (int i = 0; i < 7; ++i) collar = unite(collar, u.circle(0.35f + 0.05f * float(i), 0.45f, 0.035f));
  part(p, collar, ruff, rim);
  // The bald pink head and neck, bent forward, with a big hooked beak.
  part(p, u.line({{0.5f, 0.41f}, {0.47f, 0.3f}}, 0.065f), pink, rim);
  part(p, u.ellipse(0.46f, 0.24f, 0.1f, 0.08f), pink, rim);
  const Shape beak = u.poly({{0.33f, 0.2f}, {0.24f, 0.22f}, {0.2f, 0.28f}, {0.25f, 0.27f}, {0.34f, 0.29f}})
                         .rounded(u.s * 0.012f);
  part(p, beak, hex(0xE9D8A6), rim * 0.7f);
  p.fill(u.poly({{0.22f, 0.25f}, {0.2f, 0.28f}, {0.24f, 0.27f}}), tip);
  eye(p, u, 0.43f, 0.22f, 0.024f, hex(0x8B2E1E));
  // Wrinkles on the bare head.
  p.fill(Shape::arc(u.at(0.5f, 0.3f), u.s * 0.05f, 200, 300, u.s * 0.008f), hex(0xB86A5C));
}

void drawCoyote(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.012f;
  const Color tan = hex(0xC89B62), cream = hex(0xF2DEB8), dark = hex(0x6E5234), grey = hex(0xA88C6A);
  // The moon it howls at.
  p.fill(u.circle(0.8f, 0.18f, 0.12f), hex(0xFFE680));
  p.fill(u.circle(0.76f, 0.15f, 0.022f), hex(0xF2D060));
  p.fill(u.circle(0.85f, 0.23f, 0.016f), hex(0xF2D060));
  // Standing side-on, facing left: the bushy, dark-tipped tail hangs behind.
  const Shape tail = u.ellipse(0.84f, 0.66f, 0.13f, 0.05f).rotated(u.at(0.84f, 0.66f), 55);
  part(p, tail, grey, rim);
  p.fill(intersect(tail, u.circle(0.9f, 0.77f, 0.06f)), kInk);
  // Four slim legs with dark paws, far ones first.
  for (float x : {0.42f, 0.72f}) part(p, u.line({{x, 0.58f}, {x + 0.01f, 0.88f}}, 0.045f), grey, rim);
  for (float x : {0.34f, 0.64f}) part(p, u.line({{x, 0.58f}, {x - 0.01f, 0.88f}}, 0.05f), tan, rim);
  for (float x : {0.33f, 0.43f, 0.63f, 0.73f}) p.fill(u.ellipse(x, 0.89f, 0.035f, 0.015f), dark);
  // A lean body with a pale belly, and the neck stretched up.
  part(p, u.ellipse(0.56f, 0.53f, 0.25f, 0.11f), tan, rim);
  p.fill(u.ellipse(0.52f, 0.6f, 0.16f, 0.035f), cream);
  part(p, u.poly({{0.3f, 0.57f}, {0.45f, 0.48f}, {0.36f, 0.31f}, {0.25f, 0.35f}}).rounded(u.s * 0.03f), tan,
       rim);
  // The head tipped back, the long muzzle pointing at the moon, mouth open.
  part(p, u.poly({{0.23f, 0.33f}, {0.13f, 0.15f}, {0.17f, 0.13f}, {0.29f, 0.26f}}).rounded(u.s * 0.015f),
       cream, rim);
  part(p, u.poly({{0.25f, 0.29f}, {0.18f, 0.1f}, {0.23f, 0.09f}, {0.33f, 0.24f}}).rounded(u.s * 0.02f), tan,
       rim);
  p.fill(u.circle(0.205f, 0.095f, 0.018f), kInk);
  part(p, u.circle(0.31f, 0.3f, 0.09f), tan, rim);
  // Tall pointed ear laid back, and a closed eye: it is singing.
  part(p, u.poly({{0.33f, 0.24f}, {0.45f, 0.13f}, {0.41f, 0.3f}}).rounded(u.s * 0.012f), tan, rim);
  p.fill(u.poly({{0.35f, 0.24f}, {0.43f, 0.17f}, {0.4f, 0.27f}}), dark);
  p.fill(Shape::arc(u.at(0.29f, 0.27f), u.s * 0.022f, 20, 160, u.s * 0.01f), kInk);
  // Its howl, rising to the moon.
  for (int i = 0; i < 3; ++i)
    p.fill(Shape::arc(u.at(0.2f, 0.09f), u.s * (0.06f + 0.045f * float(i)), 290, 340, u.s * 0.012f),
           hex(0x6A7BA8, 0.8f));
}

void drawDonkey(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.012f;
  const Color grey = hex(0xA39E98), far = hex(0x8E8983), pale = hex(0xE6E1DA), dark = hex(0x5A5651);
  // Standing side-on, facing left, all four hooves on the ground.
  part(p, u.line({{0.8f, 0.44f}, {0.86f, 0.66f}}, 0.025f), grey, rim);
  p.fill(u.ellipse(0.865f, 0.68f, 0.025f, 0.045f), dark);
  for (float x : {0.44f, 0.74f}) part(p, u.line({{x, 0.56f}, {x, 0.86f}}, 0.06f), far, rim);
  for (float x : {0.36f, 0.66f}) part(p, u.line({{x, 0.56f}, {x, 0.86f}}, 0.065f), grey, rim);
  for (float x : {0.36f, 0.44f, 0.66f, 0.74f})
    p.fill(u.poly({{x - 0.035f, 0.86f}, {x + 0.035f, 0.86f}, {x + 0.04f, 0.9f}, {x - 0.04f, 0.9f}}), dark);
  // A round barrel body with a pale belly.
  part(p, u.ellipse(0.58f, 0.49f, 0.25f, 0.14f), grey, rim);
  p.fill(u.ellipse(0.56f, 0.57f, 0.17f, 0.05f), pale);
  // The neck with its short dark mane, and the big head held forward.
  part(p, u.poly({{0.32f, 0.52f}, {0.46f, 0.4f}, {0.32f, 0.2f}, {0.2f, 0.28f}}).rounded(u.s * 0.03f), grey,
       rim);
  p.fill(u.line({{0.3f, 0.2f}, {0.36f, 0.27f}, {0.44f, 0.38f}}, 0.03f), dark);
  // Long upright ears: what tells a donkey from a horse.
  for (float a : {-10.f, 12.f}) {
    const Shape ear = u.ellipse(0.27f, 0.12f, 0.032f, 0.11f).rotated(u.at(0.27f, 0.22f), a);
    part(p, ear, grey, rim);
    p.fill(u.ellipse(0.27f, 0.12f, 0.014f, 0.07f).rotated(u.at(0.27f, 0.22f), a), dark);
  }
  const Shape head = u.ellipse(0.2f, 0.31f, 0.11f, 0.08f).rotated(u.at(0.2f, 0.31f), -35);
  part(p, head, grey, rim);
  part(p, u.ellipse(0.11f, 0.39f, 0.065f, 0.055f), pale, rim * 0.6f);
  p.fill(u.circle(0.09f, 0.38f, 0.012f), kInk);
  p.fill(Shape::arc(u.at(0.1f, 0.42f), u.s * 0.03f, 20, 120, u.s * 0.008f), kInk);
  eye(p, u, 0.22f, 0.27f, 0.025f, hex(0x4A3A2A));
}

void drawCanary(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.012f;
  const Color yellow = hex(0xFFD23F), wing = hex(0xE0B21E), beak = hex(0xF4A259), leg = hex(0xD98C7A);
  // A grown songbird perched on its branch (not a chick): slim, a long tail,
  // a folded wing, a short pointed beak, singing.
  part(p, u.line({{0.06f, 0.8f}, {0.94f, 0.74f}}, 0.05f), pal::brown, rim);
  part(p, u.poly({{0.64f, 0.56f}, {0.88f, 0.7f}, {0.84f, 0.76f}, {0.6f, 0.63f}}).rounded(u.s * 0.015f), wing,
       rim);
  for (float x : {0.45f, 0.53f}) p.fill(u.line({{x, 0.64f}, {x - 0.01f, 0.77f}}, 0.018f), leg);
  part(p, u.ellipse(0.5f, 0.54f, 0.21f, 0.14f).rotated(u.at(0.5f, 0.54f), -25), yellow, rim);
  const Shape wingShape = u.ellipse(0.54f, 0.55f, 0.12f, 0.065f).rotated(u.at(0.54f, 0.55f), -22);
  part(p, wingShape, wing, rim * 0.6f);
  for (int i = 0; i < 2; ++i)
    p.fill(u.line({{0.48f + 0.04f * float(i), 0.57f}, {0.6f + 0.03f * float(i), 0.52f}}, 0.008f),
           darker(wing, 0.25f));
  part(p, u.circle(0.33f, 0.35f, 0.12f), yellow, rim);
  part(p, u.poly({{0.23f, 0.31f}, {0.13f, 0.35f}, {0.23f, 0.39f}}).rounded(u.s * 0.006f), beak, rim * 0.6f);
  eye(p, u, 0.3f, 0.32f, 0.026f, hex(0x3A2A1A));
  // A note of its song.
  const Shape note =
      unite(unite(u.ellipse(0.12f, 0.2f, 0.03f, 0.022f), u.line({{0.145f, 0.2f}, {0.145f, 0.08f}}, 0.012f)),
            u.line({{0.145f, 0.08f}, {0.19f, 0.11f}}, 0.012f));
  p.fill(note, pal::purple);
}

void drawPuma(Picture& pic) {
  CanvasPainter p(pic);
  const Unit u{float(pic.width)};
  const float rim = u.s * 0.012f;
  const Color tawny = hex(0xD9A05B), far = hex(0xB9854A), pale = hex(0xF6E8D2), dark = hex(0x4A3320);
  // The whole big cat, side-on and prowling, facing left: a long low body on
  // thick legs with big round paws, the head held low and forward, and a long
  // tail that sweeps down and curls up at its dark tip. A face alone read as
  // the house cat's; its low prowl and round head set it apart from the
  // coyote standing tall to howl.
  std::vector<Vec2> tail;
  for (int i = 0; i <= 20; ++i) {
    const float t = float(i) / 20;
    tail.push_back(u.at(0.84f + 0.12f * t, 0.5f + 0.3f * std::sin(t * 2.6f) - 0.2f * t * t));
  }
  const Shape tailShape = Shape::polyline(tail, u.s * 0.05f);
  part(p, tailShape, tawny, rim);
  p.fill(intersect(tailShape, u.circle(tail.back().x / u.s, tail.back().y / u.s, 0.08f)), dark);
  auto leg = [&](float x, float reach, Color c) {
    const Shape l = unite(u.poly({{x - 0.045f, 0.56f},
                                  {x + 0.045f, 0.56f},
                                  {x + reach + 0.03f, 0.84f},
                                  {x + reach - 0.03f, 0.84f}})
                              .rounded(u.s * 0.01f),
                          u.ellipse(x + reach - 0.01f, 0.85f, 0.05f, 0.03f));
    part(p, l, c, rim);
  };
  // Far legs a shade darker, then the body, then the near legs.
  leg(0.33f, 0.04f, far);
  leg(0.71f, -0.05f, far);
  part(p,
       unite(unite(u.ellipse(0.54f, 0.55f, 0.3f, 0.1f), u.ellipse(0.74f, 0.54f, 0.11f, 0.12f)),
             u.ellipse(0.33f, 0.54f, 0.1f, 0.12f)),
       tawny, rim);
  p.fill(u.ellipse(0.52f, 0.63f, 0.18f, 0.03f), pale);
  leg(0.28f, -0.05f, tawny);
  leg(0.77f, 0.05f, tawny);
  // The head low and forward on a short thick neck, small rounded ears.
  part(p, u.poly({{0.22f, 0.58f}, {0.34f, 0.48f}, {0.28f, 0.42f}, {0.14f, 0.47f}}).rounded(u.s * 0.03f),
       tawny, rim);
  for (float x : {0.16f, 0.23f}) {
    part(p, u.ellipse(x, 0.39f, 0.03f, 0.034f), tawny, rim);
    p.fill(u.ellipse(x, 0.395f, 0.015f, 0.018f), dark);
  }
  part(p, u.circle(0.17f, 0.48f, 0.085f), tawny, rim);
  // The white muzzle with its dark lip mark, a pink nose, a golden eye.
  part(p, u.ellipse(0.105f, 0.515f, 0.045f, 0.035f), pale, rim * 0.5f);
  p.fill(u.ellipse(0.075f, 0.49f, 0.016f, 0.011f), hex(0x9A5A4A));
  p.fill(u.circle(0.12f, 0.535f, 0.012f), dark);
  for (float y : {0.505f, 0.52f}) p.fill(u.circle(0.11f, y, 0.005f), dark);
  eye(p, u, 0.155f, 0.455f, 0.026f, hex(0xD8B33A));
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
  const float warts[][3] = {{0.28f, 0.55f, 0.03f},  {0.36f, 0.66f, 0.025f}, {0.7f, 0.56f, 0.03f},
                            {0.64f, 0.68f, 0.025f}, {0.22f, 0.64f, 0.022f}, {0.8f, 0.64f, 0.022f},
                            {0.5f, 0.5f, 0.02f},    {0.43f, 0.58f, 0.018f}, {0.58f, 0.58f, 0.018f}};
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
