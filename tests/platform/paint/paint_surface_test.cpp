// The colouring surface: strokes, fills up to soft outlines and soft paint
// edges without a fringe, regions and their painted counts, undo.
#include "platform/paint/paint_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace wumbly {
namespace {

constexpr Rgba8 kRed{229, 57, 53, 255}, kBlue{30, 99, 214, 255}, kInk{43, 45, 66, 255};

// A ring outline with an antialiased edge: alpha from its distance to the circle.
PictureRef ringOutline(int w, int h, Vec2 c, float radius, float width) {
  auto pic = std::make_shared<Picture>("ring", w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float d = std::fabs(std::hypot(x + 0.5f - c.x, y + 0.5f - c.y) - radius) - width / 2;
      const float a = std::clamp(0.5f - d, 0.f, 1.f);
      std::uint8_t* p = pic->pixel(x, y);
      p[0] = kInk.r, p[1] = kInk.g, p[2] = kInk.b, p[3] = std::uint8_t(std::lround(a * 255));
    }
  return pic;
}

float distance(int x, int y, Vec2 c) {
  return std::hypot(x + 0.5f - c.x, y + 0.5f - c.y);
}

TEST(PaintSurface, FillReachesTheOutlineWithoutAFringeAndCountsTheRegion) {
  PaintSurface s(200, 160);
  const Vec2 c{100, 80};
  s.setOutline(ringOutline(200, 160, c, 50, 6));
  ASSERT_EQ(s.regionCount(), 2);  // inside and outside the ring
  const int inside = s.regionAt(100, 80);
  EXPECT_NE(inside, s.regionAt(2, 2));

  const auto filled = s.floodFill(100, 80, kRed);
  EXPECT_EQ(filled.region, inside);
  EXPECT_EQ(filled.pixels, s.regionArea(inside));
  EXPECT_EQ(s.regionPainted(inside), s.regionArea(inside));
  EXPECT_EQ(s.regionPainted(s.regionAt(2, 2)), 0);

  // Every pixel up to the middle of the line shows red, or red under ink;
  // a left-over rim of paper would show as a light pixel (green far above red's).
  const PictureRef shown = s.composite();
  int checked = 0;
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 200; ++x)
      if (distance(x, y, c) <= 50) {
        ++checked;
        ASSERT_LE(shown->pixel(x, y)[1], 60) << x << "," << y;
      }
  EXPECT_GT(checked, 7000);
  // Outside stays paper.
  EXPECT_EQ(shown->pixel(5, 5)[1], 255);
}

TEST(PaintSurface, FillStopsAtPaintAndRecoloursItsSoftEdge) {
  PaintSurface s(200, 160);
  const Vec2 c{100, 80};
  // A closed blue loop painted with the brush, as a child draws one.
  for (int i = 0; i < 64; ++i) {
    const float a0 = 2 * 3.14159265f * i / 64, a1 = 2 * 3.14159265f * (i + 1) / 64;
    s.strokeSegment({c.x + 50 * std::cos(a0), c.y + 50 * std::sin(a0)},
                    {c.x + 50 * std::cos(a1), c.y + 50 * std::sin(a1)}, 4, kBlue);
  }
  s.floodFill(100, 80, kRed);
  const PictureRef shown = s.picture();
  EXPECT_EQ(shown->pixel(100, 80)[0], kRed.r);
  // Inside the loop only red, blue and their mixes: no paper left in the edge.
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 200; ++x)
      if (distance(x, y, c) <= 50) {
        ASSERT_LE(shown->pixel(x, y)[1], 110) << x << "," << y;
      }
  // Outside the loop nothing changed.
  EXPECT_EQ(s.paint(2, 2), s.paper());
}

TEST(PaintSurface, AFastStrokeIsOneUnbrokenLine) {
  PaintSurface s(600, 400);
  // One frame's movement of a fast finger: a single long segment.
  s.strokeSegment({10, 10}, {590, 390}, 3, kBlue);
  for (int i = 0; i <= 100; ++i) {
    const float t = i / 100.f;
    EXPECT_EQ(s.paint(int(10 + 580 * t), int(10 + 380 * t)), kBlue) << t;
  }
  EXPECT_EQ(s.paint(590, 10), s.paper());
}

// The distance from a pixel's centre to the segment a-b.
float toSegment(int x, int y, Vec2 a, Vec2 b) {
  const Vec2 p{x + 0.5f - a.x, y + 0.5f - a.y}, d = b - a;
  const float len2 = d.x * d.x + d.y * d.y;
  const float t = len2 > 0 ? std::clamp((p.x * d.x + p.y * d.y) / len2, 0.f, 1.f) : 0.f;
  return std::hypot(p.x - d.x * t, p.y - d.y * t);
}

TEST(PaintSurface, ASegmentPaintsItsWholeSoftEdgeAtEveryAngleAndLength) {
  // Only the span of each row the capsule may cover is visited: a span cut
  // short would leave a pixel of the soft edge unpainted, one too wide paints
  // nothing more. Dots, slow and fast moves, steep, flat, sub-pixel ones.
  const struct {
    Vec2 a, b;
    float radius;
  } cases[] = {{{50, 50}, {50, 50}, 16},         {{50.3f, 50.7f}, {52.1f, 51.2f}, 16},
               {{20, 50}, {80, 50}, 7},          {{50, 10}, {50, 90}, 7},
               {{20, 20}, {80, 80}, 34},         {{30, 70}, {70.5f, 68.9f}, 3},
               {{49.9f, 20}, {50.1f, 80}, 2.5f}, {{10, 40}, {90, 60}, 0.5f},
               {{-20, 50}, {40, 55}, 10}};
  for (const auto& c : cases) {
    PaintSurface s(100, 100);
    s.strokeSegment(c.a, c.b, c.radius, kRed);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const float d = toSegment(x, y, c.a, c.b);
        const bool paper = s.paint(x, y) == s.paper();
        if (d < c.radius + 0.5f - 1.f / 255) {
          ASSERT_FALSE(paper) << x << "," << y << " r " << c.radius;
        }
        if (d >= c.radius + 0.5f) {
          ASSERT_TRUE(paper) << x << "," << y << " r " << c.radius;
        }
        if (d <= c.radius - 0.5f) {
          ASSERT_EQ(s.paint(x, y), kRed) << x << "," << y;
        }
      }
  }
}

TEST(PaintSurface, OverlappingSegmentsOfAStrokeDoNotBeadAtTheirSoftEdges) {
  PaintSurface once(100, 40), many(100, 40);
  once.strokeSegment({10, 20}, {90, 20}, 6, kRed);
  many.beginStep();
  for (int x = 10; x < 90; x += 2) many.strokeSegment({float(x), 20}, {float(x + 2), 20}, 6, kRed);
  many.endStep();
  for (int x = 12; x < 88; ++x)
    for (int y = 10; y < 30; ++y) {
      const Rgba8 a = once.paint(x, y), b = many.paint(x, y);
      ASSERT_LE(std::abs(a.g - b.g), 8) << x << "," << y;
    }
}

TEST(PaintSurface, UndoTakesBackStepsInOrderAndKeepsTheCountsRight) {
  PaintSurface s(300, 200);
  const Vec2 c{150, 100};
  s.setOutline(ringOutline(300, 200, c, 60, 6));
  const int inside = s.regionAt(150, 100);
  s.floodFill(150, 100, kRed);
  for (int i = 0; i < 11; ++i) s.strokeSegment({20.f + 20 * i, 20}, {20.f + 20 * i, 180}, 5, kBlue);
  EXPECT_EQ(s.undoSteps(), 12);
  for (int i = 0; i < 11; ++i) ASSERT_TRUE(s.undo());
  EXPECT_EQ(s.paint(150, 100), kRed);
  EXPECT_EQ(s.paint(20, 20), s.paper());
  EXPECT_EQ(s.regionPainted(inside), s.regionArea(inside));
  ASSERT_TRUE(s.undo());
  EXPECT_EQ(s.regionPainted(inside), 0);
  EXPECT_EQ(s.paint(150, 100), s.paper());
  EXPECT_FALSE(s.undo());
  // The picture follows, with a new version.
  const auto before = s.picture()->version;
  s.strokeSegment({5, 5}, {6, 6}, 2, kRed);
  EXPECT_GT(s.picture()->version, before);
}

// Every pixel of the surface, to compare states exactly.
std::vector<Rgba8> pixels(const PaintSurface& s) {
  std::vector<Rgba8> out;
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) out.push_back(s.paint(x, y));
  return out;
}

TEST(PaintSurface, UndoAndRedoBringBackEveryPixelOfSoftStrokesAcrossTiles) {
  // Not a whole number of tiles either way, so the edge tiles are partial.
  PaintSurface s(200, 150);
  s.setOutline(ringOutline(200, 150, {100, 75}, 40, 5));
  s.floodFill(100, 75, kRed);
  s.strokeSegment({10, 10}, {190, 140}, 7.3f, kBlue);
  s.strokeSegment({190, 140}, {10, 120}, 7.3f, kBlue);
  const std::vector<Rgba8> oneStroke = pixels(s);
  s.beginStep();
  for (int i = 0; i < 12; ++i) s.strokeSegment({5.f + 16 * i, 5}, {13.f + 16 * i, 145}, 3.6f, kInk);
  s.endStep();
  const std::vector<Rgba8> twoStrokes = pixels(s);
  ASSERT_TRUE(s.undo());
  EXPECT_EQ(pixels(s), oneStroke);
  ASSERT_TRUE(s.redo());
  EXPECT_EQ(pixels(s), twoStrokes);
  ASSERT_TRUE(s.undo());
  ASSERT_TRUE(s.undo());
  ASSERT_TRUE(s.undo());
  ASSERT_TRUE(s.redo());
  ASSERT_TRUE(s.redo());
  ASSERT_TRUE(s.redo());
  EXPECT_EQ(pixels(s), twoStrokes);
}

TEST(PaintSurface, RegionsBeyondTheLabelsRangeShareTheLastAndStillCount) {
  // A grid of one-pixel cells, each walled off: 300 x 300 = 90,000 regions.
  constexpr int kCells = 300, kSide = 2 * kCells;
  auto grid = std::make_shared<Picture>("grid", kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) grid->pixel(x, y)[3] = (x % 2 && y % 2) ? 0 : 255;
  PaintSurface s(kSide, kSide);
  s.setOutline(grid);
  ASSERT_EQ(s.regionCount(), 65535);
  const int last = s.regionAt(kSide - 1, kSide - 1);
  EXPECT_EQ(last, 65535);
  EXPECT_EQ(s.regionArea(last), kCells * kCells - 65534);
  EXPECT_EQ(s.regionAt(1, 1), 1);
  EXPECT_EQ(s.regionArea(1), 1);
  s.floodFill(kSide - 1, kSide - 1, kRed);
  EXPECT_EQ(s.regionPainted(last), 1);
  EXPECT_EQ(s.regionPainted(1), 0);
}

TEST(PaintSurface, EveryRegionKeepsItsOwnLabelEitherSideOfAByte) {
  // A row of one-pixel cells walled off from each other (the page around
  // them is a region too): the labels widen past a byte's worth, and no two
  // regions share one on either side of that.
  for (const int cells : {253, 254, 255, 300}) {
    const int w = 2 * cells + 1;
    auto row = std::make_shared<Picture>("row", w, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < w; ++x) row->pixel(x, y)[3] = (y == 2 && x % 2) || y == 0 ? 0 : 255;
    PaintSurface s(w, 5);
    s.setOutline(row);
    ASSERT_EQ(s.regionCount(), cells + 1) << cells;
    const int top = s.regionAt(0, 0);
    EXPECT_EQ(s.regionArea(top), w) << cells;
    std::vector<int> seen{top};
    for (int c = 0; c < cells; ++c) {
      const int r = s.regionAt(2 * c + 1, 2);
      ASSERT_EQ(s.regionArea(r), 1) << cells << " cell " << c;
      seen.push_back(r);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << cells;
    // Paint reaches the count of the cell's own region only.
    const int last = s.regionAt(w - 2, 2);
    s.floodFill(w - 2, 2, kRed);
    EXPECT_EQ(s.regionPainted(last), 1) << cells;
    EXPECT_EQ(s.regionPainted(top), 0) << cells;
  }
}

TEST(PaintSurface, UndoKeepsTheNewestStepsOnly) {
  PaintSurface s(100, 100);
  for (int i = 0; i < PaintSurface::kUndoSteps + 5; ++i)
    s.strokeSegment({float(i * 3 + 5), 5}, {float(i * 3 + 5), 90}, 1, kRed);
  int undone = 0;
  while (s.undo()) ++undone;
  EXPECT_EQ(undone, PaintSurface::kUndoSteps);
  EXPECT_GE(PaintSurface::kUndoSteps, 10);
  EXPECT_EQ(s.paint(5, 50), kRed);  // the oldest five stay
}

TEST(PaintSurface, ErasingAndRepaintingMoveThePaintedCount) {
  PaintSurface s(100, 100);
  const int all = s.regionAt(0, 0);
  EXPECT_EQ(s.regionArea(all), 100 * 100);
  s.floodFill(50, 50, kBlue);
  EXPECT_EQ(s.regionPainted(all), 10000);
  s.strokeSegment({0, 50}, {100, 50}, 10, s.paper());
  const int left = s.regionPainted(all);
  EXPECT_LT(left, 10000 - 100 * 18);
  EXPECT_GT(left, 10000 - 100 * 24);
  EXPECT_EQ(s.takeTouchedRegions(), std::vector<int>{all});
  EXPECT_TRUE(s.takeTouchedRegions().empty());
  // Filling paper that is already the colour changes nothing and makes no step.
  const int steps = s.undoSteps();
  s.floodFill(50, 10, kBlue);
  EXPECT_EQ(s.undoSteps(), steps);
}

TEST(PaintSurface, ATapOnTheLineFillsNothing) {
  PaintSurface s(200, 160);
  s.setOutline(ringOutline(200, 160, {100, 80}, 50, 8));
  const auto r = s.floodFill(150, 80, kRed);  // on the ring itself
  EXPECT_EQ(r.region, 0);
  EXPECT_EQ(r.pixels, 0);
  EXPECT_EQ(s.undoSteps(), 0);
}

}  // namespace
}  // namespace wumbly
