// The compositor without a window: a target of plain pixels in memory, drawn
// frame by frame only where frames changed (over what it kept, with an
// underlay beneath particles), must hold what drawing every frame whole
// paints.
#include "platform/compose/compositor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/compose/changed_areas.h"
#include "platform/render/quad_bake.h"

namespace wumbly {
namespace {

constexpr int kW = 320, kH = 200;

// Fills and particle boxes on 32-bit pixels, the way a software target
// draws them: opaque fills replace, others blend.
class MemoryTarget final : public ComposeTarget {
 public:
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kW * kH, 0);
  std::vector<std::uint32_t> underlay;
  int restored = 0, kept = 0;
  std::vector<PixelRect> begun;  // every area begun, in order

  bool keepsPixels() const override { return true; }
  void beginArea(const PixelRect& area, const Color* background) override {
    clip_ = area.clippedTo({0, 0, kW, kH});
    begun.push_back(area);
    if (background) fill(clip_, *background, {});
  }
  void draw(const DrawCommand& cmd, const PixelRect& covered) override {
    if (cmd.kind == DrawCommand::Kind::Quad) {
      fill(fillPlace(cmd), cmd.color, covered);
      return;
    }
    fill(commandBounds(cmd), cmd.vertices.at(0).color, {});
  }
  PixelRect opaqueInside(const DrawCommand& cmd, bool) override {
    if (cmd.kind != DrawCommand::Kind::Quad || cmd.color.a < 1) return {};
    return fillPlace(cmd);
  }
  void keepShown(const DrawCommand&) override { ++kept; }
  bool holdUnderlay(int w, int h, bool& fresh) override {
    if (underlay.empty()) {
      underlay.assign(std::size_t(w) * h, 0);
      fresh = true;
    }
    return true;
  }
  void dropUnderlay() override { underlay.clear(); }
  void saveUnderlay(const PixelRect& area) override { copy(pixels, underlay, area); }
  void restoreUnderlay(const PixelRect& area) override {
    copy(underlay, pixels, area);
    ++restored;
  }
  void particlesGone() override {}

 private:
  void fill(const PixelRect& place, Color c, const PixelRect& leaveOut) {
    const PixelRect r = place.clippedTo(clip_);
    const int a = channelByte(c.a);
    const int rgb[3] = {channelByte(c.r), channelByte(c.g), channelByte(c.b)};
    for (int y = r.y; y < r.y + r.h; ++y)
      for (int x = r.x; x < r.x + r.w; ++x) {
        if (leaveOut.intersects({x, y, 1, 1})) continue;
        std::uint32_t& p = pixels[std::size_t(y) * kW + x];
        std::uint32_t out = 0;
        for (int k = 0; k < 3; ++k) {
          const int d = int(p >> (8 * k)) & 0xff;
          out |= std::uint32_t((rgb[k] * a + d * (255 - a)) / 255) << (8 * k);
        }
        p = out;
      }
  }
  static void copy(const std::vector<std::uint32_t>& from, std::vector<std::uint32_t>& to,
                   const PixelRect& a) {
    for (int y = a.y; y < a.y + a.h; ++y)
      for (int x = a.x; x < a.x + a.w; ++x) to[std::size_t(y) * kW + x] = from[std::size_t(y) * kW + x];
  }
  PixelRect clip_;
};

DrawCommand fillAt(float x, float y, float w, float h, Color c) {
  DrawCommand cmd;
  cmd.centre = {x, y};
  cmd.size = {w, h};
  cmd.color = c;
  return cmd;
}

DrawCommand sparks(float x, float y, Color c) {
  DrawCommand cmd;
  cmd.kind = DrawCommand::Kind::Triangles;
  cmd.particles = true;
  for (Vec2 p :
       {Vec2{x, y}, Vec2{x + 6, y}, Vec2{x + 6, y + 6}, Vec2{x, y}, Vec2{x + 6, y + 6}, Vec2{x, y + 6}})
    cmd.vertices.push_back({p, {0, 0}, c});
  return cmd;
}

// A still opaque sky and hill, a translucent cloud drifting over them, a
// few boxes that hop now and then, and (with `particles`) sparks flying
// under a still label and over everything else.
std::vector<DrawCommand> frameAt(int t, bool particles, std::mt19937& random) {
  std::vector<DrawCommand> list;
  list.push_back(fillAt(160, 60, 320, 120, {0.4f, 0.6f, 0.9f, 1}));
  list.push_back(fillAt(100, 150, 150, 60, {0.2f, 0.6f, 0.3f, 1}));
  list.push_back(fillAt(float(20 + 3 * t), 50, 70, 30, {1, 1, 1, 0.6f}));
  std::uniform_int_distribution<int> hop(0, 3);
  for (int k = 0; k < 3; ++k)
    list.push_back(
        fillAt(float(60 + 80 * k + (hop(random) == 0 ? 10 : 0)), 120, 30, 30, {0.9f, 0.3f, 0.1f, 1}));
  if (particles) {
    list.push_back(sparks(float(100 + 7 * t % 150), float(40 + 5 * t % 100), {1, 0.9f, 0.2f, 0.8f}));
    list.push_back(fillAt(160, 180, 100, 20, {0.1f, 0.1f, 0.1f, 1}));
  }
  return list;
}

TEST(CompositorTest, DrawingOnlyWhatChangedHoldsWhatAWholeRedrawPaints) {
  for (const bool particles : {false, true})
    for (unsigned seed : {1u, 2u, 3u}) {
      std::mt19937 random(seed);
      Compositor byAreas, whole;
      MemoryTarget kept, fresh;
      std::vector<DrawCommand> last;
      const Color sky{0.1f, 0.1f, 0.2f, 1};
      const PixelRect screen{0, 0, kW, kH};
      for (int t = 0; t < 40; ++t) {
        const std::vector<DrawCommand> now = frameAt(t, particles, random);
        if (t == 0) {
          byAreas.compose({now, sky, screen, nullptr, false}, kept);
        } else {
          const std::vector<PixelRect> areas = changedAreasBetween(
              last, now, screen, [&kept](const DrawCommand& c) { return kept.opaqueInside(c, false); });
          byAreas.compose({now, sky, screen, &areas, false}, kept);
        }
        whole.compose({now, sky, screen, nullptr, false}, fresh);
        ASSERT_EQ(kept.pixels, fresh.pixels)
            << "frame " << t << " seed " << seed << " particles " << particles;
        last = now;
      }
      // The underlay served the sparks; a still label was shown, not drawn again.
      EXPECT_EQ(kept.restored > 0, particles);
      EXPECT_GT(kept.kept, 0);
    }
}

TEST(CompositorTest, OverlappingAreasAreDrawnOncePerPixel) {
  // A burst of sparks marks boxes that overlap: each pixel of them is drawn
  // in one area only, and the frame is still what a whole redraw paints.
  const std::vector<PixelRect> areas{
      {10, 10, 100, 80}, {60, 40, 120, 90}, {20, 20, 30, 30}, {150, 100, 60, 60}};
  for (const bool particles : {false, true}) {
    std::mt19937 random(7);
    const Color sky{0.1f, 0.1f, 0.2f, 1};
    const PixelRect screen{0, 0, kW, kH};
    Compositor byAreas, whole;
    MemoryTarget kept, fresh;
    byAreas.compose({frameAt(0, particles, random), sky, screen, nullptr, false}, kept);
    const std::vector<DrawCommand> now = frameAt(1, particles, random);
    kept.begun.clear();
    const std::vector<PixelRect> shown = byAreas.compose({now, sky, screen, &areas, false}, kept);
    whole.compose({now, sky, screen, nullptr, false}, fresh);
    std::vector<int> times(kW * kH, 0);
    for (const PixelRect& r : shown)
      for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) ++times[std::size_t(y) * kW + x];
    for (const PixelRect& a : areas)
      for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x)
          ASSERT_EQ(times[std::size_t(y) * kW + x], 1) << x << "," << y << " particles " << particles;
    // Without sparks every area begun is one of those drawn (with them the
    // underlay's own areas come first, each drawn again over it).
    if (!particles) {
      for (std::size_t i = 0; i < kept.begun.size(); ++i)
        for (std::size_t j = i + 1; j < kept.begun.size(); ++j)
          EXPECT_FALSE(kept.begun[i].intersects(kept.begun[j])) << i << " and " << j;
    }
    for (const PixelRect& a : areas)
      for (int y = a.y; y < a.y + a.h; ++y)
        for (int x = a.x; x < a.x + a.w; ++x)
          ASSERT_EQ(kept.pixels[std::size_t(y) * kW + x], fresh.pixels[std::size_t(y) * kW + x])
              << x << "," << y << " particles " << particles;
  }
}

}  // namespace
}  // namespace wumbly
