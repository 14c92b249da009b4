/*
 * Draws the colouring pages as ink outlines whose insides stay open for colour. The shapes page is
 * computed: for each entry of one table, a search redraws the shape until its inside has nearly
 * the listed area, a few rim pixels are trimmed to hit it exactly, and the ink is copied onto the
 * page. The cat, house and fish use fixed coordinates for a 1920 x 1080 page and draw straight
 * into the caller's picture. The tables are built on first use and handed out by reference.
 */
#include "games/paint/paint_pages.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "assets/drawing_kit.h"
#include "platform/paint/paint_surface.h"

namespace wumbly {

const char* const kPathPageName = "paint/page_path";

namespace {

using namespace kit;
namespace pal = kit::palette;

const Color kInk = hex(0x2B2D42);
constexpr float kLine = 9;

// ---- The shapes page -------------------------------------------------------

struct ShapeMaker {
  PageShape page;
  // The inside must measure less than page.area at lo and at least page.area at hi, since the
  // search closes in between the two. The largest size also fixes how big a picture each trial is
  // drawn in.
  float lo, hi;  // the size parameter's search range
  // The shape has to cover its centre, because its inside is measured from that pixel.
  std::function<Shape(Vec2 centre, float size)> make;
};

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
         // The lobes sit 72 degrees apart, the first straight up because y grows downward. At s =
         // 100 that one is centred 50 above c with radius 36, and the next is 52 right and 15 up
         // with radius 40. The middle circle, radius 62, reaches past all five lobe centres, so
         // the union is one piece around c.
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
  // Regions are mapped once, before any pixel changes, so the rim list stays true while the loop
  // below writes ink.
  const RegionMap r = measureRegions(pic);
  const int id = r.at(half, half);
  std::vector<std::pair<int, int>> rim;
  auto line = [&](int x, int y) {
    return x < 0 || y < 0 || x >= pic.width || y >= pic.height || r.at(x, y) != id;
  };
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x)
      if (r.at(x, y) == id && (line(x - 1, y) || line(x + 1, y) || line(x, y - 1) || line(x, y + 1)))
        rim.push_back({x, y});
  // No excess is a success with nothing to do; a negative excess, or more than the rim holds,
  // fails. Returning here also keeps zero out of the division below.
  if (excess <= 0 || int(rim.size()) < excess) return excess == 0;
  // With 500 rim pixels and an excess of 12, the step is 41 and the last pick lies 451 places
  // after the first. That is less than one full turn, so no pixel is picked twice, whatever the
  // offset.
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
  // The farthest reach at the largest size, plus room for the line, gives one square that holds
  // every size tried. For the circle that is 200 + 9 + 4 = 213, a picture 426 pixels wide.
  const Box b = m.make({0, 0}, m.hi).bounds();
  const int half = int(std::ceil(std::max({-b.x0, -b.y0, b.x1, b.y1}) + kLine + 4));
  // The inside's side length, the square root of its area, grows about
  // linearly with the size, so a false-position search (Illinois) finds the
  // size in a handful of drawings; it keeps the area at `hi` at or above the
  // wanted one.
  const double want = std::sqrt(double(m.page.area));
  auto root = [&](float size, int& area) {
    area = insideArea(drawAlone(m, size, half), half);
    return std::sqrt(double(area)) - want;
  };
  int area = 0;
  float lo = m.lo, hi = m.hi;
  // The order matters: root() also writes `area`, and the loop below must start with the area
  // measured at hi.
  double glo = root(lo, area), ghi = root(hi, area);
  int side = 0;
  for (int i = 0; i < 40 && area - m.page.area > 24; ++i) {
    // Where the straight line through both ends crosses zero. With lo = 100, glo = -80, hi = 200
    // and ghi = 100, the guess is 200 - 100 * 100 / 180, about 144.
    float mid = float(hi - ghi * (hi - lo) / (ghi - glo));
    // Written as a negation so that a NaN, which fails both comparisons, also falls back to the
    // midpoint.
    if (!(mid > lo && mid < hi)) mid = (lo + hi) / 2;
    const double g = root(mid, area);
    if (area >= m.page.area) {
      hi = mid;
      ghi = g;
      // When hi moves twice running, lo is stuck; halving its value pulls the next guess towards
      // it. In the numbers above, -40 instead of -80 moves the guess from 144 to about 129.
      if (side == 1) glo /= 2;
      side = 1;
    } else {
      lo = mid;
      glo = g;
      if (side == -1) ghi /= 2;
      side = -1;
      // The area just measured belongs to lo and would end the loop. One pixel over the limit of
      // 24 keeps it going until hi itself is close enough.
      area = m.page.area + 25;  // the area at `hi` is still too large
    }
  }
  // Step sizes leave the smallest size that reaches the area a few pixels
  // over; trim those, trying other rim pixels if a trim cut the inside apart.
  for (int offset = 0; offset < 8; ++offset) {
    // Drawn anew for each try, since a failed trim has already marked the last picture.
    Picture pic = drawAlone(m, hi, half);
    if (trim(pic, half, insideArea(pic, half) - m.page.area, offset * 7) &&
        insideArea(pic, half) == m.page.area)
      return pic;
  }
  // If none of the eight tries comes out exact, the caller gets the untrimmed drawing.
  return drawAlone(m, hi, half);
}

void blitInk(Picture& page, const Picture& part, int x0, int y0) {
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) {
      const std::uint8_t* s = part.pixel(x, y);
      const int px = x0 + x, py = y0 + y;
      // Clear pixels are skipped so that the square's empty parts do not wipe out ink already on
      // the page, and pixels beyond the page's edges are dropped.
      if (s[3] == 0 || px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
      std::copy_n(s, 4, page.pixel(px, py));
    }
}

void line(CanvasPainter& p, const Shape& s, float width = kLine) {
  p.stroke(s, width, kInk);
}
// Unlike line(), which inks a shape's outline, this fills an open stroke of the given width, so it
// makes a mark and not an area to colour.
void pen(CanvasPainter& p, const std::vector<Vec2>& pts, float width = kLine) {
  p.fill(Shape::polyline(pts, width), kInk);
}

}  // namespace

using namespace kit;
namespace pal = kit::palette;

void drawCatPage(Picture& pic) {
  CanvasPainter p(pic);
  const Vec2 c{960, 560};
  // Body, tail, head, ears: each its own region to colour.
  line(p, Shape::ellipse({c.x, c.y + 250}, 230, 210));
  line(p, unite(Shape::segment({c.x + 200, c.y + 380}, {c.x + 380, c.y + 300}, 60),
                Shape::segment({c.x + 380, c.y + 300}, {c.x + 420, c.y + 120}, 60)));
  line(p, Shape::ellipse({c.x - 110, c.y + 430}, 80, 50));
  line(p, Shape::ellipse({c.x + 110, c.y + 430}, 80, 50));
  const Shape head = Shape::ellipse({c.x, c.y - 110}, 230, 190);
  const Shape earL = Shape::polygon({{c.x - 215, c.y - 180}, {c.x - 190, c.y - 390}, {c.x - 60, c.y - 280}});
  const Shape earR = Shape::polygon({{c.x + 215, c.y - 180}, {c.x + 190, c.y - 390}, {c.x + 60, c.y - 280}});
  // The union drops the lines where ears and head meet, so they colour as one area; the two
  // smaller triangles drawn next are the ear parts that colour apart.
  line(p, unite(unite(head, earL), earR));
  line(p, Shape::polygon({{c.x - 180, c.y - 250}, {c.x - 172, c.y - 340}, {c.x - 105, c.y - 285}}), 6);
  line(p, Shape::polygon({{c.x + 180, c.y - 250}, {c.x + 172, c.y - 340}, {c.x + 105, c.y - 285}}), 6);
  // Face.
  for (float sx : {-1.f, 1.f}) {
    line(p, Shape::ellipse({c.x + sx * 85, c.y - 140}, 42, 52));
    p.fill(Shape::circle({c.x + sx * 85 + 8, c.y - 130}, 18), kInk);
    for (int k = -1; k <= 1; ++k)
      pen(p, {{c.x + sx * 90, c.y - 30 + float(k) * 20}, {c.x + sx * 250, c.y - 45 + float(k) * 38}}, 6);
  }
  line(p, Shape::polygon({{c.x - 28, c.y - 70}, {c.x + 28, c.y - 70}, {c.x, c.y - 40}}), 7);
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
  // The 49 points, 40 apart, run from edge to edge (48 * 40 = 1920), and the wave stays between y
  // 982 and 1018.
  for (int k = 0; k <= 48; ++k) floor.push_back({float(k) * 40.f, 1000 + std::sin(float(k) * 0.8f) * 18});
  pen(p, floor);
  line(p, Shape::star({1320, 900}, 70, 32, 5, 10));
}

void drawPathPage(Picture& pic) {
  // A frame only: the path's dots are tiles laid over the page.
  CanvasPainter p(pic);
  line(p, Shape::roundedRect(40, 40, float(pic.width) - 80, float(pic.height) - 80, 60), 12);
}

const std::vector<std::string>& paintPageNames() {
  static const std::vector<std::string> names = {"paint/page_shapes", "paint/page_cat", "paint/page_house",
                                                 "paint/page_fish", kPathPageName};
  return names;
}

// Copied from the same table that drawShapesPage() draws from, so the listed areas and points
// follow any change made there. The names point at string literals and stay valid in the copies.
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
    // The shape's centre is at half the part's width and height, so subtracting those halves puts
    // it exactly on the entry's point.
    const Picture part = fitShape(m);
    blitInk(page, part, m.page.x - part.width / 2, m.page.y - part.height / 2);
  }
  return page;
}

}  // namespace wumbly
