// The twelve game icons of the main menu: a glossy tile each, in its own
// colour, with a picture of what the game is about (no words: the players
// cannot read yet).
#include <cmath>
#include <string>
#include <vector>

#include "assets/app_pictures.h"
#include "assets/drawing_kit.h"
#include "assets/pixel_font.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

constexpr int kIconPixels = 256;
constexpr float kPi = 3.14159265358979f;

Vec2 polar(Vec2 c, float r, float deg) {
  const float a = deg * kPi / 180.f;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

void piano(CanvasPainter& p, float s) {
  const float x0 = s * 0.18f, y0 = s * 0.18f, w = s * 0.64f, h = s * 0.46f;
  p.fill(Shape::roundedRect(x0, y0, w, h, s * 0.04f).rounded(s * 0.02f), pal::ink);
  const float kw = w / 5.f;
  for (int i = 0; i < 5; ++i)
    p.fill(Shape::roundedRect(x0 + kw * float(i) + s * 0.006f, y0, kw - s * 0.012f, h, s * 0.025f),
           Paint::vertical(y0, pal::white, y0 + h, hex(0xE6E9F2)));
  for (int i : {1, 2, 4})
    p.fill(Shape::roundedRect(x0 + kw * float(i) - kw * 0.3f, y0, kw * 0.6f, h * 0.58f, s * 0.015f),
           Paint::vertical(y0, hex(0x4A4E69), y0 + h * 0.58f, pal::ink));
  // A note floating above the keys.
  p.fill(Shape::circle({s * 0.7f, s * 0.82f}, s * 0.045f), pal::yellow);
  p.fill(Shape::segment({s * 0.735f, s * 0.82f}, {s * 0.735f, s * 0.7f}, s * 0.025f), pal::yellow);
  p.fill(Shape::circle({s * 0.3f, s * 0.8f}, s * 0.035f), pal::white);
  p.fill(Shape::segment({s * 0.325f, s * 0.8f}, {s * 0.325f, s * 0.7f}, s * 0.02f), pal::white);
}

void memory(CanvasPainter& p, float s) {
  const Shape back = Shape::roundedRect(s * 0.16f, s * 0.24f, s * 0.34f, s * 0.46f, s * 0.06f)
                         .rotated({s * 0.33f, s * 0.47f}, -10);
  sticker(p, back, pal::blue, pal::white, s * 0.025f);
  const Shape mark = unite(Shape::arc({s * 0.33f, s * 0.41f}, s * 0.06f, 180, 405, s * 0.04f),
                           Shape::circle({s * 0.33f, s * 0.58f}, s * 0.025f));
  p.fill(mark.rotated({s * 0.33f, s * 0.47f}, -10), pal::yellow);
  const Shape face = Shape::roundedRect(s * 0.5f, s * 0.24f, s * 0.34f, s * 0.46f, s * 0.06f)
                         .rotated({s * 0.67f, s * 0.47f}, 10);
  sticker(p, face, pal::white, hex(0xFFB347), s * 0.025f);
  p.fill(Shape::heart({s * 0.67f, s * 0.47f}, s * 0.2f), pal::red);
}

// The maze icons share a little grid of walls.
void mazeWalls(CanvasPainter& p, float s, Vec2 o, float size, Color wall) {
  const float u = size / 4.f, t = s * 0.035f;
  const std::vector<std::vector<Vec2>> walls = {{{0, 0}, {4, 0}, {4, 3}}, {{0, 1}, {0, 4}, {4, 4}},
                                                {{1, 0}, {1, 2}},         {{1, 3}, {3, 3}},
                                                {{2, 1}, {3, 1}, {3, 2}}, {{2, 2}, {2, 3}}};
  for (const auto& w : walls) {
    std::vector<Vec2> pts;
    for (Vec2 v : w) pts.push_back({o.x + v.x * u, o.y + v.y * u});
    p.fill(Shape::polyline(pts, t), wall);
  }
}

void mazeTouch(CanvasPainter& p, float s) {
  const Vec2 o{s * 0.2f, s * 0.18f};
  const float size = s * 0.58f;
  p.fill(Shape::roundedRect(o.x, o.y, size, size, s * 0.02f), hex(0xFFFFFF, 0.35f));
  mazeWalls(p, s, o, size, pal::white);
  // The ball and the fingertip ring that drags it.
  const Vec2 ball{o.x + size * 0.125f, o.y + size * 0.375f + size * 0.5f};
  p.fill(Shape::circle(ball, s * 0.12f), hex(0xFFFFFF, 0.45f));
  p.stroke(Shape::circle(ball, s * 0.12f), s * 0.022f, pal::white);
  sticker(p, Shape::circle(ball, s * 0.07f), pal::red, pal::white, s * 0.02f);
}

void paint(CanvasPainter& p, float s) {
  // A palette with blobs of paint and a brush across it.
  const Shape board = subtract(Shape::ellipse({s * 0.48f, s * 0.5f}, s * 0.32f, s * 0.25f),
                               Shape::circle({s * 0.6f, s * 0.6f}, s * 0.05f));
  sticker(p, board, hex(0xF5D7A1), pal::brown, s * 0.025f);
  const Color blobs[] = {pal::red, pal::yellow, pal::green, pal::blue, pal::purple};
  const Vec2 at[] = {{0.3f, 0.48f}, {0.38f, 0.35f}, {0.52f, 0.32f}, {0.66f, 0.4f}, {0.42f, 0.62f}};
  for (int i = 0; i < 5; ++i) p.fill(Shape::circle({at[i].x * s, at[i].y * s}, s * 0.05f), blobs[i]);
  p.fill(Shape::segment({s * 0.84f, s * 0.2f}, {s * 0.58f, s * 0.64f}, s * 0.05f), pal::brown);
  p.fill(Shape::segment({s * 0.6f, s * 0.6f}, {s * 0.54f, s * 0.72f}, s * 0.07f), pal::pink);
}

void shapes(CanvasPainter& p, float s) {
  sticker(p, Shape::circle({s * 0.34f, s * 0.36f}, s * 0.14f), pal::red, pal::white, s * 0.025f);
  sticker(p, Shape::roundedRect(s * 0.52f, s * 0.24f, s * 0.26f, s * 0.26f, s * 0.03f), pal::blue, pal::white,
          s * 0.025f);
  sticker(p, Shape::regularPolygon({s * 0.5f, s * 0.63f}, s * 0.17f, 3).rounded(s * 0.01f), pal::yellow,
          pal::white, s * 0.025f);
}

void mole(CanvasPainter& p, float s) {
  const Vec2 c{s * 0.5f, s * 0.46f};
  // The mole peeks out of its hole.
  p.fill(Shape::ellipse({c.x, s * 0.74f}, s * 0.32f, s * 0.09f), hex(0x5A3A22));
  const Shape body =
      intersect(Shape::ellipse(c, s * 0.22f, s * 0.26f), Shape::roundedRect(0, 0, s, s * 0.74f, 0));
  sticker(p, body, hex(0xA47148), hex(0x5A3A22), s * 0.022f);
  p.fill(Shape::ellipse({c.x, c.y + s * 0.1f}, s * 0.13f, s * 0.09f), hex(0xE8C39E));
  for (float dx : {-0.08f, 0.08f}) {
    p.fill(Shape::circle({c.x + dx * s, c.y - s * 0.06f}, s * 0.035f), pal::ink);
    p.fill(Shape::circle({c.x + dx * s + s * 0.01f, c.y - s * 0.07f}, s * 0.012f), pal::white);
  }
  p.fill(Shape::ellipse({c.x, c.y + s * 0.03f}, s * 0.045f, s * 0.032f), pal::pink);
  p.fill(Shape::ellipse({s * 0.5f, s * 0.76f}, s * 0.36f, s * 0.05f), hex(0x7BC950));
}

void mazeTilt(CanvasPainter& p, float s) {
  // A phone held at a slant with a maze on its screen and a rocking arrow.
  const Vec2 c{s * 0.5f, s * 0.47f};
  const Shape phone =
      Shape::roundedRect(c.x - s * 0.2f, c.y - s * 0.3f, s * 0.4f, s * 0.6f, s * 0.06f).rotated(c, 18);
  sticker(p, phone, pal::ink, pal::white, s * 0.025f);
  Picture screen("screen", int(s), int(s));
  CanvasPainter sp(screen);
  sp.fill(Shape::roundedRect(c.x - s * 0.16f, c.y - s * 0.24f, s * 0.32f, s * 0.48f, s * 0.03f),
          hex(0xBDF3FF));
  mazeWalls(sp, s * 0.8f, {c.x - s * 0.14f, c.y - s * 0.14f}, s * 0.28f, pal::blue);
  sp.fill(Shape::circle({c.x + s * 0.1f, c.y + s * 0.17f}, s * 0.035f), pal::red);
  Picture turned("turned", int(s), int(s));
  // Rotating the drawn screen keeps the maze straight relative to the phone.
  for (int y = 0; y < int(s); ++y)
    for (int x = 0; x < int(s); ++x) {
      const float a = -18.f * kPi / 180.f;
      const float dx = float(x) + 0.5f - c.x, dy = float(y) + 0.5f - c.y;
      const Color col = sampleBilinear(screen, c.x + dx * std::cos(a) - dy * std::sin(a),
                                       c.y + dx * std::sin(a) + dy * std::cos(a));
      CanvasPainter(turned).blend(x, y, {col.r, col.g, col.b, 1}, col.a);
    }
  p.drawPicture(turned, {0, 0, s, s});
  const Shape rock = Shape::arc(c, s * 0.36f, 200, 250, s * 0.04f);
  p.fill(rock, pal::white);
  const Vec2 tip = polar(c, s * 0.36f, 250);
  p.fill(Shape::polygon({tip + Vec2{s * 0.06f, -s * 0.01f}, tip + Vec2{-s * 0.03f, -s * 0.05f},
                         tip + Vec2{-s * 0.01f, s * 0.05f}}),
         pal::white);
}

void animals(CanvasPainter& p, float s) {
  // A paw print.
  const Color c = hex(0x6B4226);
  sticker(p, Shape::ellipse({s * 0.5f, s * 0.58f}, s * 0.17f, s * 0.14f), c, pal::white, s * 0.025f);
  const Vec2 toes[] = {{0.3f, 0.4f}, {0.42f, 0.28f}, {0.58f, 0.28f}, {0.7f, 0.4f}};
  for (Vec2 t : toes)
    sticker(p, Shape::ellipse({t.x * s, t.y * s}, s * 0.065f, s * 0.08f), c, pal::white, s * 0.025f);
}

void matching(CanvasPainter& p, float s) {
  // Two columns of coloured dots joined by drawn lines.
  const Color cols[] = {pal::red, pal::green, pal::blue};
  const float left = s * 0.26f, right = s * 0.74f;
  const float ys[] = {0.3f, 0.48f, 0.66f};
  const int to[] = {2, 0, 1};
  for (int i = 0; i < 3; ++i) {
    const Vec2 a{left, ys[i] * s}, b{right, ys[to[i]] * s};
    p.fill(Shape::polyline({a, {s * 0.42f, a.y}, {s * 0.58f, b.y}, b}, s * 0.035f), pal::white);
  }
  for (int i = 0; i < 3; ++i) {
    sticker(p, Shape::circle({left, ys[i] * s}, s * 0.06f), cols[i], pal::white, s * 0.022f);
    sticker(p, Shape::circle({right, ys[to[i]] * s}, s * 0.06f), cols[i], pal::white, s * 0.022f);
  }
}

Shape cloudShape(Vec2 c, float r) {
  return unite(unite(Shape::circle({c.x - r * 0.9f, c.y + r * 0.2f}, r * 0.7f),
                     Shape::circle({c.x, c.y - r * 0.2f}, r)),
               unite(Shape::circle({c.x + r * 0.95f, c.y + r * 0.25f}, r * 0.65f),
                     Shape::roundedRect(c.x - r * 1.5f, c.y + r * 0.1f, r * 3.1f, r * 0.8f, r * 0.4f)));
}

void cloud(CanvasPainter& p, float s) {
  p.fill(Shape::circle({s * 0.72f, s * 0.3f}, s * 0.11f), pal::yellow);
  sticker(p, cloudShape({s * 0.47f, s * 0.56f}, s * 0.16f), pal::white, hex(0x8FB8DE), s * 0.02f);
  // A little paper plane flying over the cloud.
  const Shape plane = Shape::polygon({{s * 0.2f, s * 0.36f}, {s * 0.5f, s * 0.24f}, {s * 0.3f, s * 0.44f}});
  sticker(p, plane, pal::red, pal::white, s * 0.02f);
}

void cups(CanvasPainter& p, float s) {
  const Color cols[] = {pal::red, pal::yellow, pal::purple};
  p.fill(Shape::circle({s * 0.5f, s * 0.7f}, s * 0.06f), pal::white);
  for (int i = 0; i < 3; ++i) {
    const float cx = s * (0.25f + 0.25f * float(i)), lift = i == 1 ? -s * 0.14f : 0;
    const float top = s * 0.34f + lift, bottom = s * 0.74f + lift;
    const Shape cup = Shape::polygon({{cx - s * 0.06f, top},
                                      {cx + s * 0.06f, top},
                                      {cx + s * 0.11f, bottom},
                                      {cx - s * 0.11f, bottom}})
                          .rounded(s * 0.015f);
    sticker(p, cup, cols[i], pal::white, s * 0.022f);
    p.fill(Shape::roundedRect(cx - s * 0.1f, bottom - s * 0.12f, s * 0.2f, s * 0.03f, s * 0.015f),
           hex(0xFFFFFF, 0.6f));
  }
  // Draw the revealed ball again so it sits in front of the raised cup's rim.
  sticker(p, Shape::circle({s * 0.5f, s * 0.71f}, s * 0.055f), pal::green, pal::white, s * 0.018f);
}

void dots(CanvasPainter& p, float s) {
  // Numbered dots half joined into a star.
  const Vec2 c{s * 0.5f, s * 0.5f};
  std::vector<Vec2> v;
  for (int i = 0; i < 5; ++i) v.push_back(polar(c, s * 0.3f, -90.f + 144.f * float(i)));
  p.fill(Shape::polyline({v[0], v[1], v[2]}, s * 0.03f), pal::white);
  for (int i = 0; i < 5; ++i) {
    sticker(p, Shape::circle(v[size_t(i)], s * 0.055f), i < 3 ? pal::yellow : pal::white, pal::ink,
            s * 0.015f);
    const std::string n = std::to_string(i + 1);
    const float cell = s * 0.012f;
    drawPixelText(p, n, {v[size_t(i)].x - pixelTextWidth(n, cell) / 2, v[size_t(i)].y - cell * 3.5f}, cell,
                  pal::ink);
  }
}

}  // namespace

void drawAppIcon(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  tile(p, s, pal::blue);
  // A smiling star, the app's mascot, with a few confetti dots around it.
  const Vec2 c{s * 0.5f, s * 0.5f};
  const Shape star = Shape::star(c, s * 0.33f, s * 0.165f, 5).rounded(s * 0.03f);
  p.fill(star.rounded(s * 0.025f), hex(0xF0A500));
  p.fill(star, Paint::radial({c.x - s * 0.07f, c.y - s * 0.1f}, s * 0.4f, hex(0xFFF6B0), pal::yellow));
  p.fill(Shape::circle({c.x - s * 0.065f, c.y - s * 0.02f}, s * 0.03f), pal::ink);
  p.fill(Shape::circle({c.x + s * 0.065f, c.y - s * 0.02f}, s * 0.03f), pal::ink);
  p.fill(Shape::arc({c.x, c.y + s * 0.02f}, s * 0.075f, 20, 160, s * 0.025f), pal::ink);
  p.fill(Shape::circle({s * 0.2f, s * 0.2f}, s * 0.035f), pal::pink);
  p.fill(Shape::circle({s * 0.8f, s * 0.22f}, s * 0.03f), pal::green);
  p.fill(Shape::circle({s * 0.8f, s * 0.8f}, s * 0.035f), pal::orange);
}

PictureRecipes iconPictureRecipes() {
  using Draw = void (*)(CanvasPainter&, float);
  // Slot order is the menu's game numbers.
  const struct {
    Draw draw;
    Color base;
  } slots[] = {{piano, pal::purple},   {memory, pal::orange},   {mazeTouch, pal::teal},
               {paint, pal::pink},     {shapes, hex(0x7BD3F7)}, {mole, pal::green},
               {mazeTilt, pal::blue},  {animals, pal::yellow},  {matching, pal::red},
               {cloud, hex(0x5BC0EB)}, {cups, hex(0x43AA8B)},   {dots, hex(0x6C63FF)}};
  PictureRecipes r;
  addDrawn(r, "icons/app", kIconPixels, kIconPixels, drawAppIcon);
  for (int i = 0; i < 12; ++i) {
    const auto slot = slots[i];
    addDrawn(r, "icons/slot" + std::to_string(i + 1), kIconPixels, kIconPixels, [slot](Picture& pic) {
      CanvasPainter p(pic);
      tile(p, float(pic.width), slot.base);
      slot.draw(p, float(pic.width));
    });
  }
  return r;
}

}  // namespace wumbly
