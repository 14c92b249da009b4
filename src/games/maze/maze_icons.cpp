/*
 * Draws the maze game's two menu icons, with measures taken as shares of the width s so they scale
 * together. Both lay the same small wall grid on a background and add a red ball. The tilt icon
 * draws its phone screen upright in a separate picture, turns that pixel by pixel and lays it over
 * a slanted phone.
 */
#include "games/maze/maze_icons.h"

#include <cmath>
#include <vector>

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// The maze icons share a little grid of walls.
void mazeWalls(CanvasPainter& p, float s, Vec2 o, float size, Color wall) {
  // Wall points are in grid units, four to a side: with s = 100 and size = 58, u is 14.5 and point
  // {4, 3} lands at o + {58, 43.5}.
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

}  // namespace

void drawMazeTouchIcon(CanvasPainter& p, float s) {
  const Vec2 o{s * 0.2f, s * 0.18f};
  const float size = s * 0.58f;
  p.fill(Shape::roundedRect(o.x, o.y, size, size, s * 0.02f), hex(0xFFFFFF, 0.35f));
  mazeWalls(p, s, o, size, pal::white);
  // The ball and the fingertip ring that drags it.
  const Vec2 ball{o.x + size * 0.125f, o.y + size * 0.375f + size * 0.5f};
  // The centre is at 0.125 and 0.875 of size, or 0.5 and 3.5 grid units: the middle of a corner
  // cell.
  p.fill(Shape::circle(ball, s * 0.12f), hex(0xFFFFFF, 0.45f));
  p.stroke(Shape::circle(ball, s * 0.12f), s * 0.022f, pal::white);
  sticker(p, Shape::circle(ball, s * 0.07f), pal::red, pal::white, s * 0.02f);
}

void drawMazeTiltIcon(CanvasPainter& p, float s) {
  // A phone held at a slant with a maze on its screen and a rocking arrow.
  const Vec2 c{s * 0.5f, s * 0.47f};
  const Shape phone =
      Shape::roundedRect(c.x - s * 0.2f, c.y - s * 0.3f, s * 0.4f, s * 0.6f, s * 0.06f).rotated(c, 18);
  sticker(p, phone, pal::ink, pal::white, s * 0.025f);
  Picture screen("screen", int(s), int(s));
  CanvasPainter sp(screen);
  sp.fill(Shape::roundedRect(c.x - s * 0.16f, c.y - s * 0.24f, s * 0.32f, s * 0.48f, s * 0.03f),
          hex(0xBDF3FF));
  // Passing 0.8 s thins the walls to 0.028 s to suit the smaller grid.
  mazeWalls(sp, s * 0.8f, {c.x - s * 0.14f, c.y - s * 0.14f}, s * 0.28f, pal::blue);
  sp.fill(Shape::circle({c.x + s * 0.1f, c.y + s * 0.17f}, s * 0.035f), pal::red);
  Picture turned("turned", int(s), int(s));
  // Rotating the drawn screen keeps the maze straight relative to the phone.
  for (int y = 0; y < int(s); ++y)
    for (int x = 0; x < int(s); ++x) {
      // Works backwards: each target pixel's centre is turned by -18 degrees to find its source,
      // so the picture turns by 18 like the phone and no target pixel is skipped.
      const float a = -18.f * kPi / 180.f;
      const float dx = float(x) + 0.5f - c.x, dy = float(y) + 0.5f - c.y;
      const Color col = sampleBilinear(screen, c.x + dx * std::cos(a) - dy * std::sin(a),
                                       c.y + dx * std::sin(a) + dy * std::cos(a));
      CanvasPainter(turned).blend(x, y, {col.r, col.g, col.b, 1}, col.a);
    }
  p.drawPicture(turned, {0, 0, s, s});
  const Shape rock = Shape::arc(c, s * 0.36f, 200, 250, s * 0.04f);
  p.fill(rock, pal::white);
  // Same radius and angle as the arc's end, so the arrowhead sits on it.
  const Vec2 tip = polar(c, s * 0.36f, 250);
  p.fill(Shape::polygon({tip + Vec2{s * 0.06f, -s * 0.01f}, tip + Vec2{-s * 0.03f, -s * 0.05f},
                         tip + Vec2{-s * 0.01f, s * 0.05f}}),
         pal::white);
}

}  // namespace wumbly
