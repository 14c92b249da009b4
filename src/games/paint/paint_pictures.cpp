/*
 * Draws the paint game's pictures, synthesises its sounds and registers both by name.
 * addPaintAssets() ties it together: it hands the registry a drawing function and a size for most
 * pictures, a function for each clip, and one recipe per entry of the sticker table. The shapes
 * page makes its own picture, searching for the size at which each shape's inside has its listed
 * area. The other pages use fixed coordinates for a 1920 x 1080 page, while the buttons and tiles
 * measure in shares of their picture's size and so can be registered at another one.
 */
#include "games/paint/paint_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>

#include "assets/app_pictures.h"
#include "assets/asset_registry.h"
#include "assets/drawing_kit.h"
#include "assets/loudness.h"
#include "assets/synth.h"
#include "assets/synth_mix.h"
#include "platform/paint/paint_surface.h"

namespace wumbly {

const char* const kPathPageName = "paint/page_path";

namespace {

using namespace kit;
namespace pal = kit::palette;

constexpr float kPi = 3.14159265358979f;
const Color kInk = hex(0x2B2D42);
constexpr float kLine = 9;

// ---- The shapes page -------------------------------------------------------

struct ShapeMaker {
  // The point is where drawShapesPage() puts the shape's centre, and the area is what fitShape()
  // has to reach.
  PageShape page;
  // The wanted area must lie between the insides measured at these two sizes, or the search has
  // nothing to close in on.
  float lo, hi;  // the size parameter's search range
  // Must cover its centre, as insideArea() measures the region around that pixel.
  std::function<Shape(Vec2 centre, float size)> make;
};

// Built on the first call and shared afterwards. Both the drawn page and shapesPageShapes() read
// this table, so a shape is added or moved here alone.
const std::vector<ShapeMaker>& shapeMakers() {
  static const std::vector<ShapeMaker> makers = {
      {{"Hearth", 11464, 380, 800}, 40, 260, [](Vec2 c, float s) { return Shape::heart(c, s); }},
      {{"Square", 33165, 960, 290},
       50,
       140,
       [](Vec2 c, float s) { return Shape::roundedRect(c.x - s, c.y - s, 2 * s, 2 * s, 8); }},
      {{"Freeform", 28458, 960, 800},
       40,
       200,
       [](Vec2 c, float s) {
         // A cloud-like blob of five rounded lobes.
         Shape blob = Shape::circle(c, s * 0.62f);
         // Five lobes, 72 degrees apart from the top, with radii alternating between 0.36 and 0.40
         // of the size. Their centres lie 0.50 to 0.55 out, inside the middle circle's 0.62, so no
         // gap can open between lobe and middle.
         for (int i = 0; i < 5; ++i) {
           const float a = 2 * kPi * float(i) / 5.f - kPi / 2;
           blob = unite(blob, Shape::circle({c.x + std::cos(a) * s * 0.55f, c.y + std::sin(a) * s * 0.5f},
                                            s * (0.36f + 0.04f * float(i % 2))));
         }
         return blob;
       }},
      {{"Circle", 64711, 380, 290}, 100, 200, [](Vec2 c, float s) { return Shape::circle(c, s); }},
      {{"Triangle", 34680, 1540, 330},
       100,
       230,
       [](Vec2 c, float s) { return Shape::regularPolygon(c, s, 3).rounded(4); }},
      {{"Letter X", 12512, 1540, 800},
       30,
       200,
       [](Vec2 c, float s) {
         // The bars thicken with the size, so the letter keeps its proportions through the search.
         // Uniting them leaves the crossing open, and that is where the inside is measured.
         const float w = s * 0.42f;
         return unite(Shape::segment({c.x - s, c.y - s}, {c.x + s, c.y + s}, w),
                      Shape::segment({c.x - s, c.y + s}, {c.x + s, c.y - s}, w));
       }},
  };
  return makers;
}

// The shape alone, outlined, in a square picture around its centre.
Picture drawAlone(const ShapeMaker& m, float size, int half) {
  Picture pic("shape", 2 * half, 2 * half);
  CanvasPainter p(pic);
  p.stroke(m.make({float(half), float(half)}, size), kLine, kInk);
  return pic;
}

int insideArea(const Picture& pic, int half) {
  return measureRegionAt(pic, half, half);
}

// Takes `excess` pixels off the inside along its rim, spread evenly, by
// giving them just enough line to count as line: too little to see.
bool trim(Picture& pic, int half, int excess, int offset) {
  // Taken before any pixel is changed: the rim below is worked out from this map alone.
  const RegionMap r = measureRegions(pic);
  const int id = r.at(half, half);
  std::vector<std::pair<int, int>> rim;
  // A neighbour in another region or beyond the picture counts as line, so a pixel is on the rim
  // when one of its four direct neighbours does.
  auto line = [&](int x, int y) {
    return x < 0 || y < 0 || x >= pic.width || y >= pic.height || r.at(x, y) != id;
  };
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      if (r.at(x, y) == id && (line(x - 1, y) || line(x + 1, y) || line(x, y - 1) || line(x, y + 1)))
        rim.push_back({x, y});
  // An exact fit returns true untouched, while a shape that is too small, or has too short a rim,
  // returns false. The division below relies on the excess being above zero.
  if (excess <= 0 || int(rim.size()) < excess) return excess == 0;
  // The rim is listed row by row, and the picks are spread evenly over that list. For 600 rim
  // pixels and an excess of 20 they are 30 apart, and the remainder below wraps a shifted start
  // round to the front without repeating a pixel.
  const std::size_t step = rim.size() / std::size_t(excess);
  for (int k = 0; k < excess; ++k) {
    auto [x, y] = rim[(std::size_t(offset) + std::size_t(k) * step) % rim.size()];
    std::uint8_t* px = pic.pixel(x, y);
    const Rgba8 ink = Rgba8::of(kInk);
    px[0] = ink.r, px[1] = ink.g, px[2] = ink.b, px[3] = kOutlineAlpha;
  }
  return true;
}

// The shape at the size whose inside measures exactly its area.
Picture fitShape(const ShapeMaker& m) {
  // Sized once for the largest shape, with room for its line, so the centre stays on the same
  // pixel for every size tried and the line does not run into the picture's edge.
  const Box b = m.make({0, 0}, m.hi).bounds();
  const int half = int(std::ceil(std::max({-b.x0, -b.y0, b.x1, b.y1}) + kLine + 4));
  // The inside's side length, the square root of its area, grows about
  // linearly with the size, so a false-position search (Illinois) finds the
  // size in a handful of drawings; it keeps the area at `hi` at or above the
  // wanted one.
  const double want = std::sqrt(double(m.page.area));
  // Draws the shape and returns how far the side of its inside is from the wanted side: negative
  // when too small, positive when too large. The raw pixel count goes out through `area`, which
  // the loop's condition reads.
  auto root = [&](float size, int& area) {
    area = insideArea(drawAlone(m, size, half), half);
    return std::sqrt(double(area)) - want;
  };
  int area = 0;
  float lo = m.lo, hi = m.hi;
  // lo is measured before hi so that `area` is left holding the value at hi, the one the loop
  // tests.
  double glo = root(lo, area), ghi = root(hi, area);
  int side = 0;
  // Ends when the inside at hi is at most 24 pixels too large, few enough for trim() to take off,
  // or after 40 drawings.
  for (int i = 0; i < 40 && area - m.page.area > 24; ++i) {
    float mid = float(hi - ghi * (hi - lo) / (ghi - glo));
    // Catches a guess on or outside the bracket, and also the NaN or infinity that equal end
    // values would give.
    if (!(mid > lo && mid < hi)) mid = (lo + hi) / 2;
    const double g = root(mid, area);
    if (area >= m.page.area) {
      hi = mid;
      ghi = g;
      // The Illinois step: if the same end moves twice in a row, the value kept for the other end
      // is halved. The next guess then lands nearer the end that was stuck, and both sides of the
      // bracket keep closing.
      if (side == 1) glo /= 2;
      side = 1;
    } else {
      lo = mid;
      glo = g;
      if (side == -1) ghi /= 2;
      side = -1;
      // This guess fell short, so its area says nothing about hi. Left as it was, the difference
      // would be negative and the loop would stop with hi still too large.
      area = m.page.area + 25;  // the area at `hi` is still too large
    }
  }
  // Step sizes leave the smallest size that reaches the area a few pixels
  // over; trim those, trying other rim pixels if a trim cut the inside apart.
  for (int offset = 0; offset < 8; ++offset) {
    // A fresh drawing for each try, as trim() writes into the one it gets. The starts shift by 7
    // rim pixels a time, from 0 to 49.
    Picture pic = drawAlone(m, hi, half);
    if (trim(pic, half, insideArea(pic, half) - m.page.area, offset * 7) &&
        insideArea(pic, half) == m.page.area)
      return pic;
  }
  // Reached when no try measured exactly right; the shape is then returned untrimmed at the size
  // the search found.
  return drawAlone(m, hi, half);
}

void blitInk(Picture& page, const Picture& part, int x0, int y0) {
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) {
      const std::uint8_t* s = part.pixel(x, y);
      const int px = x0 + x, py = y0 + y;
      // Only pixels with some ink are copied, over whatever the page holds there, so the clear
      // surroundings of one shape leave its neighbours alone. Parts that hang over the page's edge
      // are cut off.
      if (s[3] == 0 || px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
      std::copy_n(s, 4, page.pixel(px, py));
    }
}

// ---- The other pages -------------------------------------------------------

void line(CanvasPainter& p, const Shape& s, float width = kLine) {
  p.stroke(s, width, kInk);
}
// Fills a stroke along the points, for whiskers, rays and stems, whereas line() goes round a shape
// and leaves its inside open.
void pen(CanvasPainter& p, const std::vector<Vec2>& pts, float width = kLine) {
  p.fill(Shape::polyline(pts, width), kInk);
}

void drawCatPage(Picture& pic) {
  CanvasPainter p(pic);
  const Vec2 c{960, 560};
  // Body, tail, head, ears: each its own region to colour.
  line(p, Shape::ellipse({c.x, c.y + 250}, 230, 210));
  // Both pieces share the point at the bend and are united before stroking, so no line crosses the
  // tail there.
  line(p, unite(Shape::segment({c.x + 200, c.y + 380}, {c.x + 380, c.y + 300}, 60),
                Shape::segment({c.x + 380, c.y + 300}, {c.x + 420, c.y + 120}, 60)));
  line(p, Shape::ellipse({c.x - 110, c.y + 430}, 80, 50));
  line(p, Shape::ellipse({c.x + 110, c.y + 430}, 80, 50));
  const Shape head = Shape::ellipse({c.x, c.y - 110}, 230, 190);
  const Shape earL = Shape::polygon({{c.x - 215, c.y - 180}, {c.x - 190, c.y - 390}, {c.x - 60, c.y - 280}});
  const Shape earR = Shape::polygon({{c.x + 215, c.y - 180}, {c.x + 190, c.y - 390}, {c.x + 60, c.y - 280}});
  // One outline round head and ears together, which makes them a single area to colour. Stroked
  // one by one, the ears would be cut off by the curve of the head.
  line(p, unite(unite(head, earL), earR));
  line(p, Shape::polygon({{c.x - 180, c.y - 250}, {c.x - 172, c.y - 340}, {c.x - 105, c.y - 285}}), 6);
  line(p, Shape::polygon({{c.x + 180, c.y - 250}, {c.x + 172, c.y - 340}, {c.x + 105, c.y - 285}}), 6);
  // Face.
  for (float sx : {-1.f, 1.f}) {
    line(p, Shape::ellipse({c.x + sx * 85, c.y - 140}, 42, 52));
    // The 8 to the right is not mirrored by sx, so both pupils look the same way.
    p.fill(Shape::circle({c.x + sx * 85 + 8, c.y - 130}, 18), kInk);
    for (int k = -1; k <= 1; ++k)
      pen(p, {{c.x + sx * 90, c.y - 30 + float(k) * 20}, {c.x + sx * 250, c.y - 45 + float(k) * 38}}, 6);
  }
  line(p, Shape::polygon({{c.x - 28, c.y - 70}, {c.x + 28, c.y - 70}, {c.x, c.y - 40}}), 7);
  // The mouth's two halves mirror each other: an angle a on one side is 180 - a on the other, so 0
  // to 150 becomes 30 to 180.
  p.fill(Shape::arc({c.x - 30, c.y - 40}, 30, 0, 150, 7), kInk);
  p.fill(Shape::arc({c.x + 30, c.y - 40}, 30, 30, 180, 7), kInk);
  // A ball of wool to the side.
  line(p, Shape::circle({c.x - 520, c.y + 360}, 110));
  for (int k = 0; k < 3; ++k)
    p.fill(Shape::arc({c.x - 520, c.y + 360}, 60.f + float(k) * 20, 200.f + float(k) * 25,
                      320.f + float(k) * 10, 6),
           kInk);
  pen(p, {{c.x - 420, c.y + 420}, {c.x - 330, c.y + 470}, {c.x - 250, c.y + 455}}, 7);
}

void drawHousePage(Picture& pic) {
  CanvasPainter p(pic);
  // Ground and sky.
  pen(p, {{0, 930}, {1920, 930}});
  line(p, Shape::circle({1660, 190}, 95));
  // Ten rays, 36 degrees apart, from 125 to 175 out. The sun's radius is 95, so the rays stand
  // clear of it and the space between them stays joined to the sky.
  for (int k = 0; k < 10; ++k) {
    const float a = 2 * kPi * float(k) / 10.f;
    pen(p,
        {{1660 + std::cos(a) * 125, 190 + std::sin(a) * 125},
         {1660 + std::cos(a) * 175, 190 + std::sin(a) * 175}},
        10);
  }
  line(p, unite(unite(Shape::circle({330, 170}, 60), Shape::circle({410, 140}, 75)),
                Shape::circle({490, 175}, 55)));
  // The house: walls, roof, chimney, door, windows.
  line(p, Shape::roundedRect(620, 500, 680, 430, 6));
  line(p, Shape::polygon({{570, 510}, {960, 190}, {1350, 510}}).rounded(4));
  line(p, Shape::roundedRect(1130, 250, 80, 160, 4));
  line(p, Shape::roundedRect(890, 680, 150, 250, 60));
  p.fill(Shape::circle({1010, 810}, 12), kInk);
  for (float x : {690.f, 1110.f}) {
    line(p, Shape::roundedRect(x, 590, 130, 130, 6));
    // The bars cross at the window's middle, 65 of its 130 each way, which gives four panes to
    // colour separately.
    pen(p, {{x + 65, 590}, {x + 65, 720}}, 7);
    pen(p, {{x, 655}, {x + 130, 655}}, 7);
  }
  line(p, Shape::circle({960, 380}, 48));
  // A tree and a flower.
  line(p, Shape::roundedRect(1540, 690, 70, 240, 6));
  line(p, unite(unite(Shape::circle({1575, 560}, 140), Shape::circle({1480, 640}, 90)),
                Shape::circle({1680, 640}, 90)));
  for (float x : {300.f, 420.f}) {
    pen(p, {{x, 930}, {x, 800}}, 8);
    for (int k = 0; k < 5; ++k) {
      const float a = 2 * kPi * float(k) / 5.f;
      line(p, Shape::circle({x + std::cos(a) * 34, 760 + std::sin(a) * 34}, 24), 7);
    }
    line(p, Shape::circle({x, 760}, 18), 7);
  }
}

void drawFishPage(Picture& pic) {
  CanvasPainter p(pic);
  const Vec2 c{900, 500};
  // Tail and fin both start inside the body's ellipse, so the union below has one unbroken
  // outline.
  const Shape body = Shape::ellipse(c, 380, 230);
  const Shape tail =
      Shape::polygon({{c.x + 330, c.y}, {c.x + 600, c.y - 210}, {c.x + 560, c.y}, {c.x + 600, c.y + 210}});
  const Shape fin = Shape::polygon({{c.x - 120, c.y - 200}, {c.x + 40, c.y - 360}, {c.x + 160, c.y - 200}});
  line(p, unite(unite(body, tail), fin));
  // Stripes split the body into bands to colour one by one.
  for (float dx : {-40.f, 110.f}) p.fill(Shape::arc({c.x + dx - 300, c.y}, 330, -42, 42, kLine), kInk);
  line(p, Shape::circle({c.x - 250, c.y - 60}, 46));
  p.fill(Shape::circle({c.x - 240, c.y - 55}, 20), kInk);
  p.fill(Shape::arc({c.x - 300, c.y + 60}, 45, 20, 110, 8), kInk);
  line(p, Shape::polygon({{c.x - 40, c.y + 120}, {c.x + 90, c.y + 80}, {c.x + 40, c.y + 200}}), 7);
  // Bubbles, sea grass and the sea floor.
  for (auto [x, y, r] : {std::tuple{450.f, 230.f, 40.f}, {380.f, 120.f, 28.f}, {470.f, 60.f, 18.f}})
    line(p, Shape::circle({x, y}, r), 7);
  for (float x : {200.f, 1640.f}) {
    line(p, unite(Shape::segment({x, 1000}, {x - 40, 760}, 50),
                  Shape::segment({x - 40, 760}, {x + 20, 560}, 50)));
    line(p, unite(Shape::segment({x + 80, 1000}, {x + 120, 800}, 40),
                  Shape::segment({x + 120, 800}, {x + 80, 660}, 40)));
  }
  std::vector<Vec2> floor;
  // A step of 40 takes 49 points across all 1920 pixels. The wave repeats about every 314 pixels
  // (2 pi / 0.8 steps) and swings 18 either way, and the grass stands at its middle height, y
  // 1000.
  for (int k = 0; k <= 48; ++k) floor.push_back({float(k) * 40.f, 1000 + std::sin(float(k) * 0.8f) * 18});
  pen(p, floor);
  line(p, Shape::star({1320, 900}, 70, 32, 5, 10));
}

void drawPathPage(Picture& pic) {
  // A frame only: the path's dots are tiles laid over the page.
  CanvasPainter p(pic);
  line(p, Shape::roundedRect(40, 40, float(pic.width) - 80, float(pic.height) - 80, 60), 12);
}

// ---- Buttons, tiles and the sparkle ----------------------------------------

void drawSwatch(Picture& pic) {
  // A round blob of paint, white so the button's tint gives its colour.
  CanvasPainter p(pic);
  // Measures are shares of the width, here and in the other square drawings, so the height is
  // taken to be the same. At 128 pixels the blob's radius is 0.42 * 128, about 54.
  const float s = float(pic.width);
  p.shadow(Shape::circle({s / 2, s / 2}, s * 0.4f), {0, s * 0.03f}, s * 0.04f, hex(0x000000, 0.3f));
  p.fill(Shape::circle({s / 2, s / 2}, s * 0.42f), hex(0xFFFFFF));
  p.fill(Shape::circle({s * 0.4f, s * 0.36f}, s * 0.1f), hex(0xFFFFFF, 0.9f));
}

// Uses the same centre and radius as drawSwatch(), so the dark edge falls on the blob's edge when
// one lies over the other. Being a separate picture, it need not take the blob's tint.
void drawSwatchRim(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.stroke(Shape::circle({s / 2, s / 2}, s * 0.42f), s * 0.04f, hex(0x000000, 0.35f));
  p.fill(Shape::circle({s * 0.38f, s * 0.34f}, s * 0.08f), hex(0xFFFFFF, 0.85f));
}

void drawSelection(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  // The wide white ring has to come first: the thin dark one on the same circle then leaves white
  // showing, and the mark stands out on light and dark colours alike.
  p.stroke(Shape::circle({s / 2, s / 2}, s * 0.46f), s * 0.06f, pal::white);
  p.stroke(Shape::circle({s / 2, s / 2}, s * 0.46f), s * 0.025f, pal::ink);
}

void drawBrush(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  p.fill(Shape::segment({s * 0.72f, s * 0.18f}, {s * 0.42f, s * 0.56f}, s * 0.11f), hex(0xC68642));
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
  // Drawn after the handle, whose ends at y 0.38 disappear under this ellipse, so the handle seems
  // to come out of the pail.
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
  // The end piece is turned by the same angle about the same point as the block, so the two line
  // up. Intersecting them cuts its square corners to the block's rounded ones.
  p.fill(
      intersect(block,
                Shape::roundedRect(s * 0.2f, s * 0.36f, s * 0.22f, s * 0.3f, 0).rotated({s / 2, s / 2}, -35)),
      pal::blue);
}

void drawUndo(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  // The arc runs 250 degrees, from the left over the top and on to the lower right; 430 is 70
  // degrees after a full turn. The arrowhead drawn next covers its start, at x 0.28.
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
  // The dark sheet is larger by 0.02 on each side, so the white one on top leaves a border of
  // about 4 pixels at 192.
  p.fill(Shape::roundedRect(s * 0.18f, s * 0.2f, s * 0.5f, s * 0.6f, s * 0.04f), pal::ink);
  p.fill(Shape::roundedRect(s * 0.2f, s * 0.22f, s * 0.46f, s * 0.56f, s * 0.03f), pal::white);
  p.stroke(Shape::star({s * 0.43f, s * 0.5f}, s * 0.14f, s * 0.06f, 5), s * 0.025f, pal::ink);
  p.fill(Shape::polyline({{s * 0.62f, s * 0.36f}, {s * 0.8f, s * 0.5f}, {s * 0.62f, s * 0.64f}}, s * 0.08f),
         pal::orange);
}

// The same picture seen in a mirror: redo is undo turned round, the page
// before is the next page turned round.
void mirror(Picture& pic) {
  // Each pixel trades its four bytes with its partner across the middle, for instance columns 0
  // and 191 at a width of 192. Stopping at half the width matters, as going on would swap every
  // pair back; an odd width's middle column stays put.
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width / 2; ++x)
      std::swap_ranges(pic.pixel(x, y), pic.pixel(x, y) + 4, pic.pixel(pic.width - 1 - x, y));
}

void drawStamp(Picture& pic) {
  // A rubber stamp pressing a star.
  CanvasPainter p(pic);
  const float s = float(pic.width);
  // The handle ends at 0.48 and the plate starts at 0.46, so the plate, drawn second, hides the
  // joint.
  glossy(p, Shape::roundedRect(s * 0.38f, s * 0.14f, s * 0.24f, s * 0.34f, s * 0.1f), pal::brown);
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
  // This picture is not square, so lengths follow the width and thicknesses the height. The corner
  // radius is half the bar's thickness (0.3 of 0.6), which rounds the ends fully.
  const float w = float(pic.width), h = float(pic.height);
  p.fill(Shape::roundedRect(0, h * 0.2f, w, h * 0.6f, h * 0.3f), pal::orange);
  p.fill(Shape::roundedRect(0, h * 0.32f, w, h * 0.2f, h * 0.1f), lighter(pal::yellow, 0.3f));
}

void drawPageShadow(Picture& pic) {
  // Drawn small and shown large behind the page: a soft shade lifts the paper off the table.
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  // The shade reaches further down than up (0.05 to 0.97), as if lit from above. The clearing
  // below has to follow this fill, or the middle would be painted in again.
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

// The shutter: a short click and a softer clack, as a camera makes.
SoundClip shutterClip() {
  // The click takes up the first 0.04 s and the clack starts at 0.09 s, with plain zeros between.
  // The noise generator's seed is fixed, so the clip is the same on each call.
  std::vector<float> samples(std::size_t(kSynthSampleRate * 0.22));
  std::mt19937 noise(7);
  std::uniform_real_distribution<float> u(-1, 1);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = float(i) / kSynthSampleRate;
    float v = 0;
    if (t < 0.04f)
      v += u(noise) * std::exp(-t * 120) + 0.6f * std::sin(2 * kPi * 1800 * t) * std::exp(-t * 90);
    if (t > 0.09f) {
      const float t2 = t - 0.09f;
      v += 0.7f * u(noise) * std::exp(-t2 * 70) + 0.5f * std::sin(2 * kPi * 900 * t2) * std::exp(-t2 * 60);
    }
    samples[i] = v;
  }
  finishSamples(samples, kSynthSampleRate, 0.002, 0.02, kClipLoudness);
  auto clip = std::make_shared<ClipData>();
  clip->name = "paint/shutter";
  clip->sampleRate = kSynthSampleRate;
  clip->samples = std::move(samples);
  return SoundClip(std::move(clip));
}

// The tools' sounds: short and soft, so a child who scribbles for minutes
// hears a gentle rhythm, not a din.
SoundClip brushClip() {
  Mix m(0.14);
  m.noise(0, 0.13, 2400, 1200, 0.6, 2.5);  // the bristles' swish
  return m.finish("paint/sound_brush", 0.05);
}

SoundClip fillClip() {
  Mix m(0.3);
  m.add({0, 0.26, 300, 620, 0.8, Wave::Sine, 0.005, 0.1});  // a rising bloop, the paint pouring in
  m.noise(0, 0.08, 900, 500, 0.15, 3);
  return m.finish("paint/sound_fill", 0.06);
}

SoundClip eraserClip() {
  Mix m(0.16);
  m.noise(0, 0.15, 500, 380, 0.7, 1.5);  // rubber on paper, lower than the brush
  return m.finish("paint/sound_eraser", 0.05);
}

SoundClip stampClip() {
  Mix m(0.22);
  m.add({0, 0.12, 160, 90, 0.9, Wave::Sine, 0.002, 0.04});            // the thump
  m.add({0.05, 0.14, 880, 1320, 0.35, Wave::Triangle, 0.004, 0.05});  // and a bright pop
  return m.finish("paint/sound_stamp", 0.05);
}

}  // namespace

// Each entry gives a registered picture name, an emoji and a word, and addPaintAssets() registers
// one picture per entry, so a new sticker needs only a new row. The heart carries U+FE0F, which
// asks for the coloured form of a character that also has a plain text form.
const std::vector<PaintSticker>& paintStickers() {
  // Animals, shapes and toys a small child names at once.
  static const std::vector<PaintSticker> stickers = {{"paint/sticker_cat", "\U0001F431", "cat"},
                                                     {"paint/sticker_dog", "\U0001F436", "dog"},
                                                     {"paint/sticker_fish", "\U0001F41F", "fish"},
                                                     {"paint/sticker_butterfly", "\U0001F98B", "butterfly"},
                                                     {"paint/sticker_star", "\u2B50", "star"},
                                                     {"paint/sticker_heart", "\u2764\uFE0F", "heart"},
                                                     {"paint/sticker_ball", "\u26BD", "ball"},
                                                     {"paint/sticker_car", "\U0001F697", "car"},
                                                     {"paint/sticker_balloon", "\U0001F388", "balloon"},
                                                     {"paint/sticker_flower", "\U0001F338", "flower"}};
  return stickers;
}

// Each name here must also be registered in addPaintAssets(), where the pages' drawings are tied
// to the same names.
const std::vector<std::string>& paintPageNames() {
  static const std::vector<std::string> names = {"paint/page_shapes", "paint/page_cat", "paint/page_house",
                                                 "paint/page_fish", kPathPageName};
  return names;
}

const std::vector<PageShape>& shapesPageShapes() {
  static const std::vector<PageShape> shapes = [] {
    std::vector<PageShape> out;
    for (const ShapeMaker& m : shapeMakers()) out.push_back(m.page);
    return out;
  }();
  return shapes;
}

Picture drawShapesPage() {
  Picture page("paint/page_shapes", kPageWidth, kPageHeight);
  for (const ShapeMaker& m : shapeMakers()) {
    // fitShape() draws the shape at the middle of a square part, so taking off half the part's
    // width and height lands that middle on the entry's point.
    const Picture part = fitShape(m);
    blitInk(page, part, m.page.x - part.width / 2, m.page.y - part.height / 2);
  }
  return page;
}

// The names given here are the keys the pictures and clips go by, and the sizes decide how many
// pixels each drawing gets. The shapes page needs a recipe of its own because drawShapesPage()
// returns a finished picture instead of filling one it is given.
void addPaintAssets(AssetRegistry& assets) {
  assets.addPicture(
      {"paint/page_shapes", [] { return PictureRef(std::make_shared<Picture>(drawShapesPage())); }});
  assets.addPicture(drawnRecipe("paint/page_cat", kPageWidth, kPageHeight, drawCatPage));
  assets.addPicture(drawnRecipe("paint/page_house", kPageWidth, kPageHeight, drawHousePage));
  assets.addPicture(drawnRecipe("paint/page_fish", kPageWidth, kPageHeight, drawFishPage));
  assets.addPicture(drawnRecipe(kPathPageName, kPageWidth, kPageHeight, drawPathPage));
  assets.addPicture(drawnRecipe("paint/swatch", 128, 128, drawSwatch));
  assets.addPicture(drawnRecipe("paint/swatch_rim", 128, 128, drawSwatchRim));
  assets.addPicture(drawnRecipe("paint/selected", 128, 128, drawSelection));
  assets.addPicture(drawnRecipe("paint/brush", 192, 192, drawBrush));
  assets.addPicture(drawnRecipe("paint/bucket", 192, 192, drawBucket));
  assets.addPicture(drawnRecipe("paint/eraser", 192, 192, drawEraser));
  assets.addPicture(drawnRecipe("paint/undo", 192, 192, drawUndo));
  assets.addPicture(drawnRecipe("paint/save", 192, 192, drawCamera));
  assets.addPicture(drawnRecipe("paint/next_page", 192, 192, drawNextPage));
  assets.addPicture(drawnRecipe("paint/size_small", 128, 128, [](Picture& p) { drawSizeDot(p, 0.1f); }));
  assets.addPicture(drawnRecipe("paint/size_medium", 128, 128, [](Picture& p) { drawSizeDot(p, 0.2f); }));
  assets.addPicture(drawnRecipe("paint/size_large", 128, 128, [](Picture& p) { drawSizeDot(p, 0.34f); }));
  assets.addPicture(drawnRecipe("paint/tile_dot", 128, 128, drawTileDot));
  assets.addPicture(drawnRecipe("paint/tile_center", 128, 128, drawTileCenter));
  assets.addPicture(drawnRecipe("paint/tile_bar", 128, 48, drawTileBar));
  assets.addPicture(drawnRecipe("paint/sparkle", 64, 64, drawSparkle));
  // Small is enough for a soft shade, and the shares used in drawPageShadow() keep its shape if
  // this size changes.
  assets.addPicture(drawnRecipe("paint/page_shadow", 240, 140, drawPageShadow));
  assets.addClip("paint/shutter", shutterClip);
  assets.addClip("paint/sound_brush", brushClip);
  assets.addClip("paint/sound_fill", fillClip);
  assets.addClip("paint/sound_eraser", eraserClip);
  assets.addClip("paint/sound_stamp", stampClip);
  // The drawing must come before mirror(), which turns round whatever the picture already holds. A
  // change to the undo arrow carries over to redo by itself.
  assets.addPicture(drawnRecipe("paint/redo", 192, 192, [](Picture& p) {
    drawUndo(p);
    mirror(p);
  }));
  assets.addPicture(drawnRecipe("paint/previous_page", 192, 192, [](Picture& p) {
    drawNextPage(p);
    mirror(p);
  }));
  assets.addPicture(drawnRecipe("paint/stamp", 192, 192, drawStamp));
  assets.addPicture(drawnRecipe("paint/clear_page", 192, 192, drawClearPage));
  assets.addPicture(drawnRecipe("paint/yes", 128, 128, drawYes));
  assets.addPicture(drawnRecipe("paint/no", 128, 128, drawNo));
  for (const PaintSticker& s : paintStickers())
    assets.addPicture(emojiPictureRecipe(assets.text(), s.name, s.emoji, s.word));
}

}  // namespace wumbly
