/*
 * Holds the levels, each a list of corners paired with a function that paints the finished picture
 * over those same corners. Corners are fractions of the picture with y up; Frame turns them into
 * pixels with y down, and quickPolygon keeps filling them cheap. Painters work from back to front,
 * so a later part hides the rough edges of an earlier one, and the ink goes on last. dotsLevels
 * builds the list on first use and hands out that same list from then on.
 */
#include "games/dots/dots_levels.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "assets/canvas_painter.h"
#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

const Color kInk = hex(0x2B2D42);

// A polygon for crisp fills, told apart from the exact one only in speed:
// the exact distance costs one step per edge for every pixel of the box, so
// a coarse grid first marks the cells lying wholly inside or outside, and
// only pixels in cells the edge passes near are measured exactly.
// `reach` is how far from the edge a fill still shades (its softness).
Shape quickPolygon(std::vector<Vec2> points, float reach = 1) {
  const Shape exact = Shape::polygon(std::move(points));
  const Box b = exact.bounds();
  constexpr float kCell = 12;
  const int cols = std::max(1, int(std::ceil(b.width() / kCell)) + 1);
  const int rows = std::max(1, int(std::ceil(b.height() / kCell)) + 1);
  // Held by a shared pointer so that copies of the shape's function use one grid instead of each
  // copying the cells.
  auto grid = std::make_shared<std::vector<float>>(std::size_t(cols) * rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      (*grid)[std::size_t(r) * cols + c] =
          exact.distance({b.x0 + (c + 0.5f) * kCell, b.y0 + (r + 0.5f) * kCell});
  // Farther than this from a cell's centre, nothing in the cell is near an edge.
  const float margin = kCell * 0.7072f + reach + 1;
  return Shape(
      [exact, grid, b, cols, rows, margin](Vec2 p) {
        const int c = int((p.x - b.x0) / kCell), r = int((p.y - b.y0) / kCell);
        if (c >= 0 && r >= 0 && c < cols && r < rows) {
          const float d = (*grid)[std::size_t(r) * cols + c];
          // The centre's distance stands in for the pixel's own. It is not exact, but it has the
          // right sign and lies outside the band where shading depends on the value.
          if (std::fabs(d) > margin) return d;
        }
        // Reached by pixels in cells near the edge and by points outside the grid.
        return exact.distance(p);
      },
      b);
}

// Fractions (x right, y up) to picture pixels (y down).
struct Frame {
  float s;
  // In a 640 pixel picture (0.25, 0.75) becomes (160, 160): y is flipped, so three quarters up is
  // one quarter down. Lengths go through len(), which has no flip.
  Vec2 at(Vec2 f) const { return {f.x * s, (1 - f.y) * s}; }
  Vec2 at(float x, float y) const { return at(Vec2{x, y}); }
  float len(float f) const { return f * s; }
  Shape poly(std::initializer_list<Vec2> fs) const {
    std::vector<Vec2> pts;
    for (Vec2 f : fs) pts.push_back(at(f));
    return quickPolygon(std::move(pts));
  }
  Shape poly(const std::vector<Vec2>& fs) const {
    std::vector<Vec2> pts;
    for (Vec2 f : fs) pts.push_back(at(f));
    return quickPolygon(std::move(pts));
  }
  Shape circle(float x, float y, float r) const { return Shape::circle(at(x, y), len(r)); }
  Shape rect(float x0, float y0, float x1, float y1, float r = 0) const {
    // The upper edge y1 becomes the top in pixels, so callers must pass y0 below y1 or the height
    // turns negative. The house wall, 0.20 to 0.80 across and 0.08 to 0.52 up, starts at (128,
    // 307.2) and measures 384 by 281.6 in a 640 pixel picture.
    return Shape::roundedRect(x0 * s, (1 - y1) * s, (x1 - x0) * s, (y1 - y0) * s, r * s);
  }
};

// Every picture: a soft shadow, the body, its details, then the outline in ink.
void frameAround(CanvasPainter& p, const Frame& f, const std::vector<Vec2>& dots) {
  const float blur = f.len(0.03f);
  std::vector<Vec2> pts;
  // The offset is added after the flip to pixels, so a positive y moves the shadow down. At 640
  // pixels it shifts by 7.7 to the right and 12.8 down.
  for (Vec2 d : dots) pts.push_back(f.at(d) + Vec2{f.len(0.012f), f.len(0.02f)});
  // The blur must reach quickPolygon as well as the fill. With the default reach of 1, cells
  // inside the soft band would count as far from the edge and show up as flat squares.
  p.fill(quickPolygon(std::move(pts), blur), hex(0x000000, 0.25f), blur);
}
// Edge by edge, each over its own small box: stroking the whole polygon
// would measure every pixel of the picture against every edge.
void inkOutline(CanvasPainter& p, const Frame& f, const std::vector<Vec2>& dots) {
  // The remainder joins the last dot back to the first, which closes the outline.
  for (std::size_t i = 0; i < dots.size(); ++i)
    p.fill(Shape::segment(f.at(dots[i]), f.at(dots[(i + 1) % dots.size()]), f.len(0.022f)), kInk);
}
void eye(CanvasPainter& p, const Frame& f, float x, float y, float r) {
  p.fill(f.circle(x, y, r), pal::white);
  // Pupil and shine are placed and sized by shares of r, so an eye looks the same at every size. A
  // minus in y moves down here, since these are still fractions.
  p.fill(f.circle(x + r * 0.15f, y - r * 0.05f, r * 0.6f), kInk);
  p.fill(f.circle(x + r * 0.35f, y + r * 0.25f, r * 0.2f), pal::white);
}

std::vector<Vec2> starDots() {
  std::vector<Vec2> d;
  for (int i = 0; i < 10; ++i) {
    // Starts at the top and goes clockwise in steps of 36 degrees: 90, 54, 18 and so on. Even dots
    // lie on the outer radius and odd ones on the inner, which makes points and notches alternate.
    const float a = (90.f - 36.f * i) * 3.14159265f / 180.f;
    const float r = i % 2 == 0 ? 0.46f : 0.19f;
    d.push_back({0.5f + r * std::cos(a), 0.47f + r * std::sin(a)});
  }
  return d;
}

std::vector<Vec2> heartDots() {
  // The classic heart curve, sampled finely, then dots at equal steps along
  // it from the dip at the top, so they never bunch up at the tip or the dip.
  constexpr int fine = 720, n = 14;
  std::vector<Vec2> curve;
  // along[i] is the length of the curve from its start to curve[i], so it grows in step with curve
  // and starts at 0 for the first sample.
  std::vector<float> along{0};
  for (int i = 0; i <= fine; ++i) {
    const float t = 2 * 3.14159265f * i / fine;
    const float x = 16 * std::pow(std::sin(t), 3.f);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // Fits the curve into 0.08 to 0.92 both ways. x runs from -16 to 16. At the tip, t = pi, y is
    // -17, and (-17 + 2.55) / 14.45 = -1 puts it at 0.5 - 0.42 = 0.08.
    curve.push_back({0.5f + x / 16 * 0.42f, 0.5f + (y + 2.55f) / 14.45f * 0.42f});
    if (i > 0) along.push_back(along.back() + (curve[i] - curve[i - 1]).length());
  }
  std::vector<Vec2> d;
  // j is kept between dots because the wanted lengths only grow, so one pass over the samples
  // serves all of them.
  std::size_t j = 0;
  for (int k = 0; k < n; ++k) {
    // Dividing by n, not n - 1, stops the last dot one step short of the end. The end is the dip
    // again, and a dot there would lie on top of the first.
    const float want = along.back() * float(k) / n;
    while (j + 1 < along.size() && along[j + 1] < want) ++j;
    // The sample just before the wanted length is near enough: with 720 steps for 14 dots,
    // neighbouring dots are dozens of samples apart.
    d.push_back(curve[j]);
  }
  return d;
}

std::vector<DotsLevel> makeLevels() {
  // The order of the blocks below is the order of play: level number n is entry n - 1, so moving a
  // block renumbers the levels after it.
  std::vector<DotsLevel> levels;

  // A house with a chimney.
  {
    std::vector<Vec2> dots{{0.20f, 0.08f},  {0.80f, 0.08f}, {0.80f, 0.50f}, {0.96f, 0.50f},
                           {0.80f, 0.643f}, {0.80f, 0.90f}, {0.66f, 0.90f}, {0.66f, 0.767f},
                           {0.50f, 0.91f},  {0.04f, 0.50f}, {0.20f, 0.50f}};
    // The corner list goes into the level for the game's dots and is copied into the painter for
    // its outline, so the two agree. The painter needs its own copy because this local list is
    // gone by the time it runs.
    levels.push_back(
        {"house", dots, [dots](CanvasPainter& p, float s) {
           const Frame f{s};
           const Shape outline = f.poly(dots);
           frameAround(p, f, dots);
           // The wall goes up to 0.52, a little past the roof's base at 0.50, so that the roof
           // painted over it leaves no gap.
           p.fill(f.rect(0.20f, 0.08f, 0.80f, 0.52f), hex(0xFFE08A));
           // The foot slants with the roof and ends about 0.01 below its slope: at x = 0.66 the
           // slope is at 0.767 and the foot at 0.76. The roof then covers the join.
           p.fill(f.poly({{0.66f, 0.76f}, {0.80f, 0.63f}, {0.80f, 0.90f}, {0.66f, 0.90f}}), pal::brown);
           p.fill(f.poly({{0.04f, 0.50f}, {0.96f, 0.50f}, {0.50f, 0.91f}}), pal::red);
           p.fill(f.rect(0.42f, 0.08f, 0.58f, 0.34f, 0.02f), hex(0x8B5A2B));
           p.fill(f.circle(0.545f, 0.2f, 0.014f), pal::yellow);
           for (float x : {0.24f, 0.64f}) {
             p.fill(f.rect(x, 0.24f, x + 0.12f, 0.38f, 0.01f), hex(0x8FD3FF));
             // The bars cross at the middle of the pane: 0.055 to 0.065 of its 0.12 width, and
             // 0.305 to 0.315 between 0.24 and 0.38.
             p.fill(f.rect(x + 0.055f, 0.24f, x + 0.065f, 0.38f), pal::white);
             p.fill(f.rect(x, 0.305f, x + 0.12f, 0.315f), pal::white);
           }
           p.fill(f.circle(0.5f, 0.65f, 0.05f), hex(0xFFF2C4));
           inkOutline(p, f, dots);
         }});
  }

  // A fish swimming to the right.
  {
    std::vector<Vec2> dots{{0.92f, 0.50f}, {0.80f, 0.66f}, {0.62f, 0.74f}, {0.45f, 0.70f},
                           {0.30f, 0.57f}, {0.10f, 0.78f}, {0.17f, 0.50f}, {0.10f, 0.22f},
                           {0.30f, 0.43f}, {0.45f, 0.30f}, {0.62f, 0.26f}, {0.80f, 0.34f}};
    levels.push_back(
        {"fish", dots, [dots](CanvasPainter& p, float s) {
           const Frame f{s};
           const Shape outline = f.poly(dots);
           frameAround(p, f, dots);
           // A vertical gradient needs only heights, so the 0 given for x has no effect.
           p.fill(outline, Paint::vertical(f.at(0, 0.75f).y, hex(0xFFB347), f.at(0, 0.25f).y, pal::orange));
           // The tail reuses five corners of the outline, the fifth to the ninth, so its edge
           // stays under the ink. Changing those dots means changing them here too.
           p.fill(f.poly({{0.30f, 0.57f}, {0.10f, 0.78f}, {0.17f, 0.50f}, {0.10f, 0.22f}, {0.30f, 0.43f}}),
                  hex(0xE8590C));
           for (float x : {0.46f, 0.57f})
             p.fill(Shape::arc(f.at(x + 0.16f, 0.5f), f.len(0.16f), 150, 210, f.len(0.03f)), hex(0xE8590C));
           eye(p, f, 0.76f, 0.54f, 0.05f);
           p.fill(Shape::segment(f.at(0.86f, 0.45f), f.at(0.9f, 0.47f), f.len(0.015f)), kInk);
           inkOutline(p, f, dots);
         }});
  }

  // A smiling star.
  {
    std::vector<Vec2> dots = starDots();
    levels.push_back({"star", dots, [dots](CanvasPainter& p, float s) {
                        const Frame f{s};
                        const Shape outline = f.poly(dots);
                        frameAround(p, f, dots);
                        p.fill(outline,
                               Paint::radial(f.at(0.45f, 0.6f), f.len(0.5f), hex(0xFFF06A), hex(0xFFB703)));
                        eye(p, f, 0.43f, 0.52f, 0.04f);
                        eye(p, f, 0.57f, 0.52f, 0.04f);
                        p.fill(Shape::arc(f.at(0.5f, 0.46f), f.len(0.07f), 20, 160, f.len(0.018f)), kInk);
                        p.fill(f.circle(0.37f, 0.43f, 0.03f), hex(0xFF8FA3, 0.7f));
                        p.fill(f.circle(0.63f, 0.43f, 0.03f), hex(0xFF8FA3, 0.7f));
                        inkOutline(p, f, dots);
                      }});
  }

  // A sailing boat on the waves.
  {
    std::vector<Vec2> dots{{0.08f, 0.32f}, {0.22f, 0.10f}, {0.78f, 0.10f}, {0.92f, 0.32f},
                           {0.76f, 0.32f}, {0.50f, 0.92f}, {0.24f, 0.32f}};
    levels.push_back(
        {"boat", dots, [dots](CanvasPainter& p, float s) {
           const Frame f{s};
           const Shape outline = f.poly(dots);
           // Waves come before the shadow and the hull, which cover them where they meet. Their
           // centres are 0.25 apart with a radius of 0.08.
           for (int i = 0; i < 4; ++i)
             p.fill(Shape::arc(f.at(0.12f + 0.25f * i, 0.05f), f.len(0.08f), 200, 340, f.len(0.02f)),
                    pal::blue);
           frameAround(p, f, dots);
           p.fill(f.poly({{0.08f, 0.32f}, {0.22f, 0.10f}, {0.78f, 0.10f}, {0.92f, 0.32f}}), pal::red);
           p.fill(f.rect(0.13f, 0.2f, 0.87f, 0.235f), pal::white);
           p.fill(f.poly({{0.76f, 0.32f}, {0.50f, 0.92f}, {0.24f, 0.32f}}), pal::white);
           // The coloured band is the lower half of the sail. Halfway up from 0.32 to 0.92 is
           // 0.62, where the sides have come in to 0.63 and 0.37.
           p.fill(f.poly({{0.76f, 0.32f}, {0.63f, 0.62f}, {0.37f, 0.62f}, {0.24f, 0.32f}}), hex(0x8FD3FF));
           p.fill(f.rect(0.485f, 0.32f, 0.515f, 0.9f), pal::brown);
           inkOutline(p, f, dots);
         }});
  }

  // A fir tree with baubles.
  {
    std::vector<Vec2> dots{{0.44f, 0.06f}, {0.56f, 0.06f}, {0.56f, 0.20f}, {0.86f, 0.20f}, {0.65f, 0.42f},
                           {0.79f, 0.42f}, {0.59f, 0.64f}, {0.73f, 0.64f}, {0.50f, 0.93f}, {0.27f, 0.64f},
                           {0.41f, 0.64f}, {0.21f, 0.42f}, {0.35f, 0.42f}, {0.14f, 0.20f}, {0.44f, 0.20f}};
    levels.push_back(
        {"tree", dots, [dots](CanvasPainter& p, float s) {
           const Frame f{s};
           const Shape outline = f.poly(dots);
           frameAround(p, f, dots);
           // The trunk runs 0.02 up behind the crown, whose base is at 0.20, so the crown painted
           // next hides its end.
           p.fill(f.rect(0.44f, 0.06f, 0.56f, 0.22f), pal::brown);
           // The crown is the outline without the trunk's foot.
           p.fill(f.poly(std::vector<Vec2>(dots.begin() + 2, dots.end())),
                  Paint::vertical(f.at(0, 0.9f).y, hex(0x6BD982), f.at(0, 0.2f).y, hex(0x2D9A4B)));
           const struct {
             float x, y;
             Color c;
           } balls[] = {{0.42f, 0.30f, pal::red},  {0.62f, 0.27f, pal::yellow}, {0.52f, 0.50f, pal::blue},
                        {0.40f, 0.55f, pal::pink}, {0.56f, 0.72f, pal::red},    {0.30f, 0.26f, pal::purple},
                        {0.72f, 0.24f, pal::blue}};
           for (auto& b : balls) p.fill(f.circle(b.x, b.y, 0.03f), b.c);
           inkOutline(p, f, dots);
         }});
  }

  // A heart.
  {
    std::vector<Vec2> dots = heartDots();
    levels.push_back({"heart", dots, [dots](CanvasPainter& p, float s) {
                        const Frame f{s};
                        const Shape outline = f.poly(dots);
                        frameAround(p, f, dots);
                        p.fill(outline,
                               Paint::radial(f.at(0.38f, 0.66f), f.len(0.55f), hex(0xFF7A8A), hex(0xD62839)));
                        p.fill(Shape::ellipse(f.at(0.33f, 0.66f), f.len(0.07f), f.len(0.045f))
                                   .rotated(f.at(0.33f, 0.66f), -35),
                               hex(0xFFFFFF, 0.55f));
                        inkOutline(p, f, dots);
                      }});
  }

  // A rocket flying up.
  {
    std::vector<Vec2> dots{{0.50f, 0.95f}, {0.60f, 0.80f}, {0.62f, 0.60f}, {0.62f, 0.36f}, {0.77f, 0.20f},
                           {0.77f, 0.08f}, {0.60f, 0.18f}, {0.40f, 0.18f}, {0.23f, 0.08f}, {0.23f, 0.20f},
                           {0.38f, 0.36f}, {0.38f, 0.60f}, {0.40f, 0.80f}};
    levels.push_back(
        {"rocket", dots, [dots](CanvasPainter& p, float s) {
           const Frame f{s};
           const Shape outline = f.poly(dots);
           // The flames go on before the shadow and the body. They start at 0.18, on the lower
           // edge of the body, and the outer one hangs down to 0.02, below the lowest dots at
           // 0.08.
           p.fill(f.poly({{0.42f, 0.18f}, {0.58f, 0.18f}, {0.50f, 0.02f}}), pal::orange, 3);
           p.fill(f.poly({{0.46f, 0.18f}, {0.54f, 0.18f}, {0.50f, 0.07f}}), pal::yellow);
           frameAround(p, f, dots);
           p.fill(outline, Paint::linear(f.at(0.38f, 0), hex(0xFFFFFF), f.at(0.62f, 0), hex(0xC9D3E0)));
           p.fill(f.poly({{0.50f, 0.95f}, {0.60f, 0.80f}, {0.40f, 0.80f}}), pal::red);
           p.fill(f.poly({{0.62f, 0.36f}, {0.77f, 0.20f}, {0.77f, 0.08f}, {0.60f, 0.18f}, {0.62f, 0.30f}}),
                  pal::red);
           p.fill(f.poly({{0.38f, 0.36f}, {0.23f, 0.20f}, {0.23f, 0.08f}, {0.40f, 0.18f}, {0.38f, 0.30f}}),
                  pal::red);
           // The glass is painted over a larger ink disc, and the difference in radius, 0.075 -
           // 0.058, is left as the rim.
           p.fill(f.circle(0.5f, 0.6f, 0.075f), kInk);
           p.fill(f.circle(0.5f, 0.6f, 0.058f), hex(0x8FD3FF));
           p.fill(f.circle(0.48f, 0.62f, 0.018f), pal::white);
           inkOutline(p, f, dots);
         }});
  }

  // A cat's face.
  {
    std::vector<Vec2> dots{{0.50f, 0.12f}, {0.72f, 0.18f}, {0.85f, 0.34f}, {0.87f, 0.54f},
                           {0.84f, 0.90f}, {0.65f, 0.72f}, {0.50f, 0.74f}, {0.35f, 0.72f},
                           {0.16f, 0.90f}, {0.13f, 0.54f}, {0.15f, 0.34f}, {0.28f, 0.18f}};
    levels.push_back(
        {"cat", dots, [dots](CanvasPainter& p, float s) {
           const Frame f{s};
           const Shape outline = f.poly(dots);
           frameAround(p, f, dots);
           p.fill(outline, Paint::vertical(f.at(0, 0.9f).y, hex(0xFFC078), f.at(0, 0.1f).y, hex(0xF08C00)));
           p.fill(f.poly({{0.20f, 0.80f}, {0.22f, 0.62f}, {0.33f, 0.69f}}), hex(0xFFA8B8));
           p.fill(f.poly({{0.80f, 0.80f}, {0.78f, 0.62f}, {0.67f, 0.69f}}), hex(0xFFA8B8));
           p.fill(Shape::ellipse(f.at(0.5f, 0.3f), f.len(0.17f), f.len(0.12f)), hex(0xFFF1DC));
           eye(p, f, 0.36f, 0.5f, 0.06f);
           eye(p, f, 0.64f, 0.5f, 0.06f);
           p.fill(f.poly({{0.46f, 0.38f}, {0.54f, 0.38f}, {0.50f, 0.33f}}), hex(0xFF6B81));
           // Both arcs have a radius of 0.04 and centres 0.04 either side of the middle, so the
           // two halves of the mouth come together near x = 0.5, under the nose.
           p.fill(Shape::arc(f.at(0.46f, 0.31f), f.len(0.04f), 10, 170, f.len(0.012f)), kInk);
           p.fill(Shape::arc(f.at(0.54f, 0.31f), f.len(0.04f), 10, 170, f.len(0.012f)), kInk);
           for (float dy : {-0.03f, 0.02f}) {
             // The inner end takes half of dy and the outer end all of it, so the whiskers fan
             // out: they are 0.025 apart at the cheek and 0.05 at the tips.
             p.fill(Shape::segment(f.at(0.33f, 0.34f + dy * 0.5f), f.at(0.16f, 0.36f + dy), f.len(0.008f)),
                    kInk);
             p.fill(Shape::segment(f.at(0.67f, 0.34f + dy * 0.5f), f.at(0.84f, 0.36f + dy), f.len(0.008f)),
                    kInk);
           }
           inkOutline(p, f, dots);
         }});
  }

  // A butterfly.
  {
    std::vector<Vec2> dots{{0.50f, 0.68f}, {0.64f, 0.88f}, {0.88f, 0.90f}, {0.90f, 0.64f},
                           {0.66f, 0.50f}, {0.84f, 0.36f}, {0.80f, 0.12f}, {0.62f, 0.14f},
                           {0.50f, 0.30f}, {0.38f, 0.14f}, {0.20f, 0.12f}, {0.16f, 0.36f},
                           {0.34f, 0.50f}, {0.10f, 0.64f}, {0.12f, 0.90f}, {0.36f, 0.88f}};
    levels.push_back(
        {"butterfly", dots, [dots](CanvasPainter& p, float s) {
           const Frame f{s};
           const Shape outline = f.poly(dots);
           // The feelers start at 0.70, just above the dip between the wings. The body painted
           // later reaches 0.5 + 0.22 = 0.72 and covers their feet.
           p.fill(Shape::polyline({f.at(0.49f, 0.7f), f.at(0.44f, 0.84f), f.at(0.40f, 0.92f)}, f.len(0.012f)),
                  kInk);
           p.fill(Shape::polyline({f.at(0.51f, 0.7f), f.at(0.56f, 0.84f), f.at(0.60f, 0.92f)}, f.len(0.012f)),
                  kInk);
           frameAround(p, f, dots);
           p.fill(outline, Paint::radial(f.at(0.5f, 0.5f), f.len(0.5f), hex(0xFF9DE2), pal::purple));
           for (float x : {0.26f, 0.74f}) {
             p.fill(f.circle(x, 0.72f, 0.07f), pal::yellow);
             p.fill(f.circle(x, 0.72f, 0.035f), pal::orange);
             // The lower spots move 0.04 towards the middle, to 0.30 and 0.70, because the lower
             // wings are narrower than the upper ones.
             p.fill(f.circle(x + (x < 0.5f ? 0.04f : -0.04f), 0.28f, 0.045f), hex(0x8FD3FF));
           }
           p.fill(Shape::ellipse(f.at(0.5f, 0.5f), f.len(0.035f), f.len(0.22f)), kInk);
           inkOutline(p, f, dots);
         }});
  }

  // An ice-cream cone.
  {
    std::vector<Vec2> dots{{0.50f, 0.05f}, {0.70f, 0.50f}, {0.78f, 0.60f}, {0.72f, 0.76f}, {0.60f, 0.86f},
                           {0.40f, 0.86f}, {0.28f, 0.76f}, {0.22f, 0.60f}, {0.30f, 0.50f}};
    levels.push_back({"icecream", dots, [dots](CanvasPainter& p, float s) {
                        const Frame f{s};
                        const Shape outline = f.poly(dots);
                        frameAround(p, f, dots);
                        const Shape cone = f.poly({{0.50f, 0.05f}, {0.70f, 0.50f}, {0.30f, 0.50f}});
                        p.fill(cone, hex(0xE0A458));
                        for (int i = 1; i < 5; ++i) {
                          const float t = i / 5.f;
                          // Each stripe runs from the cone's top edge to its middle line: t = 0.2
                          // goes from (0.38, 0.5) to (0.5, 0.41). Intersecting with the cone trims
                          // the line's thickness where it would stick out above the edge.
                          p.fill(intersect(Shape::segment(f.at(0.3f + 0.4f * t, 0.5f),
                                                          f.at(0.5f, 0.05f + 0.45f * (1 - t)), f.len(0.01f)),
                                           cone),
                                 hex(0xB5773A));
                        }
                        p.fill(
                            f.poly({{0.30f, 0.50f},
                                    {0.70f, 0.50f},
                                    {0.78f, 0.60f},
                                    {0.72f, 0.76f},
                                    {0.60f, 0.86f},
                                    {0.40f, 0.86f},
                                    {0.28f, 0.76f},
                                    {0.22f, 0.60f}}),
                            Paint::vertical(f.at(0, 0.86f).y, hex(0xFFC2D4), f.at(0, 0.5f).y, hex(0xF783AC)));
                        // The cherry tops out at 0.95, above the highest dots at 0.86, so most of
                        // it stands outside the outline the child draws.
                        p.fill(f.circle(0.5f, 0.9f, 0.05f), pal::red);
                        for (auto c : {Vec2{0.40f, 0.70f}, Vec2{0.58f, 0.74f}, Vec2{0.66f, 0.62f},
                                       Vec2{0.34f, 0.60f}, Vec2{0.50f, 0.62f}})
                          p.fill(Shape::roundedRect(f.at(c).x - f.len(0.02f), f.at(c).y - f.len(0.006f),
                                                    f.len(0.04f), f.len(0.012f), f.len(0.006f))
                                     .rotated(f.at(c), c.x * 300),
                                 c.x < 0.5f ? pal::blue : pal::yellow);
                        inkOutline(p, f, dots);
                      }});
  }

  return levels;
}

}  // namespace

const std::vector<DotsLevel>& dotsLevels() {
  // Built once, on the first call, and kept until the program ends. References to a level
  // therefore stay valid, which the picture recipes rely on when they keep one for drawing later.
  static const std::vector<DotsLevel> levels = makeLevels();
  return levels;
}

}  // namespace wumbly
