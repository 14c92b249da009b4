/*
 * Draws the small pictures of a painting toolbar, such as brush, bucket, eraser, undo and yes/no
 * marks, together with path tile parts, a page shadow and a sparkle. Each drawing function wraps
 * the caller's picture in a painter and lays shapes from back to front, so later calls cover
 * earlier ones. Sizes are fractions of the picture, so one drawing serves many resolutions. Most
 * use the width alone and so expect a square picture; the tile bar and the page shadow read the
 * height too. The functions share no state, and mirror() flips pixels already drawn, so it has to
 * run after the drawing it turns.
 */
#include "games/paint/paint_buttons.h"

#include <algorithm>
#include <cmath>

#include "assets/drawing_kit.h"
#include "platform/paint/paint_surface.h"

namespace wumbly {

using namespace kit;
namespace pal = kit::palette;

void drawSwatch(Picture& pic) {
  // A round blob of paint, white so the button's tint gives its colour.
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.shadow(Shape::circle({s / 2, s / 2}, s * 0.4f), {0, s * 0.03f}, s * 0.04f, hex(0x000000, 0.3f));
  p.fill(Shape::circle({s / 2, s / 2}, s * 0.42f), hex(0xFFFFFF));
  p.fill(Shape::circle({s * 0.4f, s * 0.36f}, s * 0.1f), hex(0xFFFFFF, 0.9f));
}

// Shares the centre and the 0.42 radius of drawSwatch, so the two line up when shown at the same
// size; change the radius in both.
void drawSwatchRim(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.stroke(Shape::circle({s / 2, s / 2}, s * 0.42f), s * 0.04f, hex(0x000000, 0.35f));
  p.fill(Shape::circle({s * 0.38f, s * 0.34f}, s * 0.08f), hex(0xFFFFFF, 0.85f));
}

void drawSelection(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  // The wide white ring goes down first and the thinner ink ring over it, leaving white beside the
  // ink. In the other order the white would cover the ink.
  p.stroke(Shape::circle({s / 2, s / 2}, s * 0.46f), s * 0.06f, pal::white);
  p.stroke(Shape::circle({s / 2, s / 2}, s * 0.46f), s * 0.025f, pal::ink);
}

void drawBrush(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::segment({s * 0.72f, s * 0.18f}, {s * 0.42f, s * 0.56f}, s * 0.11f), hex(0xC68642));
  // Starts slightly before the handle's end (0.53 against 0.56 down), so it hides the joint.
  p.fill(Shape::segment({s * 0.44f, s * 0.53f}, {s * 0.36f, s * 0.63f}, s * 0.14f), hex(0xB0B7C3));
  p.fill(Shape::polygon(
             {{s * 0.3f, s * 0.6f}, {s * 0.42f, s * 0.7f}, {s * 0.3f, s * 0.84f}, {s * 0.16f, s * 0.86f}})
             .rounded(s * 0.02f),
         pal::blue);
}

void drawBucket(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Shape pail =
      Shape::polygon(
          {{s * 0.22f, s * 0.36f}, {s * 0.7f, s * 0.36f}, {s * 0.64f, s * 0.84f}, {s * 0.28f, s * 0.84f}})
          .rounded(s * 0.02f);
  glossy(p, pail, pal::teal);
  p.fill(Shape::arc({s * 0.46f, s * 0.38f}, s * 0.2f, 180, 360, s * 0.035f), pal::ink);
  // Painted after the handle's arc to cover its two ends: they sit at 0.26 and 0.66 across, within
  // the ellipse's span of 0.22 to 0.7.
  p.fill(Shape::ellipse({s * 0.46f, s * 0.37f}, s * 0.24f, s * 0.06f), pal::red);
  p.fill(unite(Shape::circle({s * 0.77f, s * 0.62f}, s * 0.07f),
               Shape::polygon({{s * 0.71f, s * 0.6f}, {s * 0.77f, s * 0.42f}, {s * 0.83f, s * 0.6f}})),
         pal::red);
}

void drawEraser(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Shape block =
      Shape::roundedRect(s * 0.2f, s * 0.36f, s * 0.6f, s * 0.3f, s * 0.05f).rotated({s / 2, s / 2}, -35);
  glossy(p, block, pal::pink);
  // The blue end has square corners of its own. Intersecting it with the block trims them to the
  // block's rounding, and both need the same turn about the same centre to stay aligned.
  p.fill(
      intersect(block,
                Shape::roundedRect(s * 0.2f, s * 0.36f, s * 0.22f, s * 0.3f, 0).rotated({s / 2, s / 2}, -35)),
      pal::blue);
}

void drawUndo(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  // The end angle runs past 360 instead of wrapping to 70, giving a sweep of 430 - 180 = 250
  // degrees. The start, at 0.52 - 0.24 = 0.28 across, lies under the arrowhead.
  p.fill(Shape::arc({s * 0.52f, s * 0.56f}, s * 0.24f, 180, 430, s * 0.1f), pal::ink);
  p.fill(Shape::polygon({{s * 0.12f, s * 0.5f}, {s * 0.4f, s * 0.5f}, {s * 0.26f, s * 0.72f}})
             .rounded(s * 0.02f),
         pal::ink);
}

void drawCamera(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  glossy(p, Shape::roundedRect(s * 0.12f, s * 0.3f, s * 0.76f, s * 0.5f, s * 0.08f), pal::purple);
  p.fill(Shape::roundedRect(s * 0.34f, s * 0.2f, s * 0.3f, s * 0.14f, s * 0.04f), darker(pal::purple, 0.2f));
  p.fill(Shape::circle({s * 0.5f, s * 0.55f}, s * 0.17f), pal::white);
  p.fill(Shape::circle({s * 0.5f, s * 0.55f}, s * 0.11f), pal::ink);
  p.fill(Shape::circle({s * 0.46f, s * 0.51f}, s * 0.035f), pal::white);
  p.fill(Shape::circle({s * 0.76f, s * 0.39f}, s * 0.04f), pal::yellow);
}

void drawNextPage(Picture& pic) {
  // A stack of pages with the next one sliding in.
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::roundedRect(s * 0.18f, s * 0.2f, s * 0.5f, s * 0.6f, s * 0.04f), pal::ink);
  // Inset by 0.02 on each side of the ink sheet, which leaves that sheet showing as an even
  // outline.
  p.fill(Shape::roundedRect(s * 0.2f, s * 0.22f, s * 0.46f, s * 0.56f, s * 0.03f), pal::white);
  p.stroke(Shape::star({s * 0.43f, s * 0.5f}, s * 0.14f, s * 0.06f, 5), s * 0.025f, pal::ink);
  p.fill(Shape::polyline({{s * 0.62f, s * 0.36f}, {s * 0.8f, s * 0.5f}, {s * 0.62f, s * 0.64f}}, s * 0.08f),
         pal::orange);
}

// Flips left to right in place, swapping the four bytes of each pixel with its partner. It stops
// at half the width, since going on would swap everything back. With a width of 5, columns 0 and 1
// trade with 4 and 3, and column 2 stays.
void mirror(Picture& pic) {
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width / 2; ++x)
      std::swap_ranges(pic.pixel(x, y), pic.pixel(x, y) + 4, pic.pixel(pic.width - 1 - x, y));
}

void drawStamp(Picture& pic) {
  // A rubber stamp pressing a star.
  CanvasPainter p(pic);
  const float s = float(pic.width);
  glossy(p, Shape::roundedRect(s * 0.38f, s * 0.14f, s * 0.24f, s * 0.34f, s * 0.1f), pal::brown);
  // Begins at 0.46, just above the handle's lower end at 0.48, so no gap shows between them.
  glossy(p, Shape::roundedRect(s * 0.2f, s * 0.46f, s * 0.6f, s * 0.16f, s * 0.04f), pal::red);
  p.fill(Shape::star({s * 0.5f, s * 0.77f}, s * 0.14f, s * 0.06f, 5), pal::yellow);
}

void drawClearPage(Picture& pic) {
  // A clean page with a sponge sweeping it.
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::roundedRect(s * 0.2f, s * 0.16f, s * 0.5f, s * 0.66f, s * 0.04f), pal::ink);
  p.fill(Shape::roundedRect(s * 0.22f, s * 0.18f, s * 0.46f, s * 0.62f, s * 0.03f), pal::white);
  glossy(p,
         Shape::roundedRect(s * 0.46f, s * 0.52f, s * 0.38f, s * 0.24f, s * 0.08f)
             .rotated({s * 0.65f, s * 0.64f}, -20),
         pal::yellow);
}

void drawYes(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::polyline({{s * 0.24f, s * 0.52f}, {s * 0.43f, s * 0.7f}, {s * 0.78f, s * 0.3f}}, s * 0.12f),
         pal::white);
}

void drawNo(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::polyline({{s * 0.28f, s * 0.28f}, {s * 0.72f, s * 0.72f}}, s * 0.12f), pal::white);
  p.fill(Shape::polyline({{s * 0.72f, s * 0.28f}, {s * 0.28f, s * 0.72f}}, s * 0.12f), pal::white);
}

// The radius is a fraction of the width, not pixels: 0.25 on a 64-pixel picture gives 16 pixels.
// Above 0.5 the dot no longer fits.
void drawSizeDot(Picture& pic, float radius) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::circle({s / 2, s / 2}, s * radius), pal::ink);
}

void drawTileDot(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::circle({s / 2, s / 2}, s * 0.3f), hex(0xC9CCD6));
  p.fill(Shape::circle({s / 2, s / 2}, s * 0.18f), hex(0xE4E6EE));
}

void drawTileCenter(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::star({s / 2, s / 2}, s * 0.46f, s * 0.22f, 5), pal::orange, 1.5f);
  p.fill(Shape::star({s / 2, s * 0.51f}, s * 0.38f, s * 0.17f, 5), pal::yellow);
}

void drawTileBar(Picture& pic) {
  // Half a connector: from the tile's centre (left edge) to its border (right edge).
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  // The corner radius is half the bar's height, which makes the ends fully round: at a height of
  // 20, the bar is 12 high with a radius of 6.
  p.fill(Shape::roundedRect(0, h * 0.2f, w, h * 0.6f, h * 0.3f), pal::orange);
  p.fill(Shape::roundedRect(0, h * 0.32f, w, h * 0.2f, h * 0.1f), lighter(pal::yellow, 0.3f));
}

void drawPageShadow(Picture& pic) {
  // Drawn small and shown large behind the page: a soft shade lifts the paper off the table.
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  // The shade must be painted before the middle is zeroed, or it would fill the hole again. At 200
  // by 200 the loop clears columns 10 to 189 in rows 14 to 179. If the scene moves or shrinks the
  // page, this hole must still lie inside it, or a bare gap shows.
  p.fill(Shape::roundedRect(w * 0.04f, h * 0.05f, w * 0.92f, h * 0.92f, w * 0.02f), hex(0x8A5A2B), w * 0.03f);
  // The middle always lies under the opaque page (it covers about 3 % to 97 %
  // across and 4 % to 94 % down, as the scene places the two), so it is left
  // clear, a few pixels inside that: the renderer then keeps and blends only
  // the rim that shows, not a screen's worth of pixels it never shows.
  for (int y = int(h * 0.07f); y < int(h * 0.9f); ++y)
    std::fill_n(pic.pixel(int(w * 0.05f), y), std::size_t(int(w * 0.95f) - int(w * 0.05f)) * 4,
                std::uint8_t(0));
}

void drawSparkle(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::star({s / 2, s / 2}, s * 0.48f, s * 0.16f, 4), pal::white, 2);
}

}  // namespace wumbly
