#include "games/maze/maze_pictures.h"

#include <cmath>

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// A light sandy path tile with a soft rounded edge, so the board reads as a
// grid of squares the ball rolls over.
void drawFloor(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::roundedRect(s * 0.03f, s * 0.03f, s * 0.94f, s * 0.94f, s * 0.16f),
         Paint::radial({s * 0.4f, s * 0.35f}, s * 0.75f, hex(0xFFF8E8), hex(0xF8EBD0)));
}

// A brick wall seen from above: a warm rounded bar with a dark rim, a light
// top edge and mortar joints across it. `along` is the bar's long side.
void drawWall(Picture& pic, bool horizontal) {
  CanvasPainter p(pic);
  const float W = float(pic.width), H = float(pic.height);
  const float len = horizontal ? W : H, thick = horizontal ? H : W;
  const Color brick = hex(0xD8643A);
  const Shape bar = Shape::roundedRect(0, 0, W, H, thick * 0.35f);
  p.fill(bar, darker(brick, 0.35f));
  const float rim = thick * 0.14f;
  const Shape inner = Shape::roundedRect(rim, rim, W - 2 * rim, H - 2 * rim, thick * 0.25f);
  if (horizontal)
    p.fill(inner, Paint::vertical(rim, lighter(brick, 0.3f), H - rim, brick));
  else
    p.fill(inner, Paint::linear({rim, 0}, lighter(brick, 0.3f), {W - rim, 0}, brick));
  // Joints between bricks, every brick about three wall-widths long.
  const float brickLen = thick * 3.2f;
  for (float at = brickLen * 0.6f; at < len - thick * 0.5f; at += brickLen) {
    const Shape joint = horizontal ? Shape::segment({at, rim * 1.5f}, {at, H - rim * 1.5f}, thick * 0.12f)
                                   : Shape::segment({rim * 1.5f, at}, {W - rim * 1.5f, at}, thick * 0.12f);
    p.fill(joint, withAlpha(lighter(brick, 0.55f), 0.9f));
  }
}

// A bright beach ball: three coloured bands and a glossy highlight. It fills
// a little less than its picture, so the ball looks snug against a wall
// rather than sunk into it.
void drawBall(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width), c = s / 2, r = s * 0.46f;
  const Vec2 centre{c, c};
  p.shadow(Shape::circle(centre, r), {0, s * 0.015f}, s * 0.03f, {0, 0, 0, 0.3f});
  p.fill(Shape::circle(centre, r), hex(0xFFFFFF));
  const Color bands[3] = {pal::red, pal::yellow, pal::blue};
  for (int i = 0; i < 3; ++i) {
    // Wedges from the centre, every other sixth of the ball.
    const float a0 = float(i) * 120.f - 90.f;
    std::vector<Vec2> wedge{centre};
    for (int k = 0; k <= 12; ++k) {
      const float a = (a0 + 60.f * float(k) / 12.f) * 3.14159265f / 180.f;
      wedge.push_back({c + std::cos(a) * r * 1.05f, c + std::sin(a) * r * 1.05f});
    }
    p.fill(intersect(Shape::polygon(wedge), Shape::circle(centre, r)), bands[i]);
  }
  p.fill(Shape::circle(centre, r * 0.16f), pal::white);
  p.stroke(Shape::circle(centre, r), s * 0.025f, darker(pal::blue, 0.5f));
  p.fill(Shape::ellipse({c - r * 0.35f, c - r * 0.42f}, r * 0.28f, r * 0.16f), {1, 1, 1, 0.7f}, 2.f);
}

// The start: a green pad with a big white arrow pointing into the maze.
void drawEntrance(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  glossy(p, Shape::roundedRect(s * 0.08f, s * 0.08f, s * 0.84f, s * 0.84f, s * 0.2f), pal::green);
  const Shape arrow =
      unite(Shape::roundedRect(s * 0.24f, s * 0.42f, s * 0.32f, s * 0.16f, s * 0.04f),
            Shape::polygon({{s * 0.5f, s * 0.25f}, {s * 0.8f, s * 0.5f}, {s * 0.5f, s * 0.75f}}));
  sticker(p, arrow, pal::white, darker(pal::green, 0.45f), s * 0.025f);
}

// The way in, beside the board: the same green arrow on its own, where the
// ball resting on the pad cannot hide it.
void drawEntranceArrow(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Shape arrow =
      unite(Shape::roundedRect(s * 0.06f, s * 0.36f, s * 0.5f, s * 0.28f, s * 0.06f),
            Shape::polygon({{s * 0.46f, s * 0.1f}, {s * 0.94f, s * 0.5f}, {s * 0.46f, s * 0.9f}}));
  glossy(p, arrow, pal::green);
  sticker(p, arrow, pal::green, pal::white, s * 0.05f);
}

// The goal: a golden pad that glows, under the finish flag.
void drawExit(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::circle({s / 2, s / 2}, s * 0.48f), withAlpha(pal::yellow, 0.55f), s * 0.06f);
  glossy(p, Shape::roundedRect(s * 0.1f, s * 0.1f, s * 0.8f, s * 0.8f, s * 0.22f), pal::yellow);
  for (int i = 0; i < 5; ++i) {
    const float a = float(i) * 72.f * 3.14159265f / 180.f;
    p.fill(Shape::star({s / 2 + std::cos(a) * s * 0.31f, s / 2 + std::sin(a) * s * 0.31f}, s * 0.05f,
                       s * 0.022f, 5),
           hex(0xFFFFFF, 0.8f));
  }
}

}  // namespace

void addMazeAssets(AssetRegistry& assets) {
  assets.addPicture(drawnRecipe("maze/floor", 128, 128, drawFloor));
  assets.addPicture(drawnRecipe("maze/wall_h", 256, 24, [](Picture& pic) { drawWall(pic, true); }));
  assets.addPicture(drawnRecipe("maze/wall_v", 24, 256, [](Picture& pic) { drawWall(pic, false); }));
  assets.addPicture(drawnRecipe("maze/ball", 160, 160, drawBall));
  assets.addPicture(drawnRecipe("maze/entrance", 160, 160, drawEntrance));
  assets.addPicture(drawnRecipe("maze/entrance_arrow", 160, 160, drawEntranceArrow));
  assets.addPicture(drawnRecipe("maze/exit", 160, 160, drawExit));
  assets.addPicture(emojiPictureRecipe(assets.text(), "maze/finish", "\U0001F3C1", "finish"));
}

}  // namespace wumbly
