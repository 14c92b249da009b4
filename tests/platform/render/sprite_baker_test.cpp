// A canvas painted into in place is baked again only where it changed, and
// the result is the same, pixel for pixel, as baking it anew.
#include "platform/render/sprite_baker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <vector>

namespace wumbly {
namespace {

TEST(SpriteBakerTest, RebakingTheChangedPartMatchesAFreshBake) {
  Picture page("page", 480, 270);
  std::mt19937 rng(3);
  for (auto& v : page.rgba) v = std::uint8_t(rng());
  for (std::size_t i = 3; i < page.rgba.size(); i += 4) page.rgba[i] = 255;
  // Shown smaller and larger than the page, at sizes that fall between
  // pixels, and at under half its size (a painting on a phone's screen,
  // several samples a pixel).
  for (float scale : {0.61f, 1.37f, 0.45f, 0.3f, 0.21f}) {
    BakeRequest req;
    req.srcW = page.width;
    req.srcH = page.height;
    req.width = page.width * scale;
    req.height = page.height * scale;
    Picture shown = bakeQuad(&page, req);
    Picture painted = page;
    for (int y = 100; y < 140; ++y)
      for (int x = 200; x < 264; ++x) painted.pixel(x, y)[0] = 7;
    const Picture fresh = bakeQuad(&painted, req);
    int rect[4];
    std::vector<std::uint8_t> part;
    ASSERT_TRUE(rebakePart(painted, req, 200, 100, 64, 40, shown.width, shown.height, rect, part));
    for (int y = 0; y < rect[3]; ++y)
      std::copy_n(&part[std::size_t(y * rect[2]) * 4], rect[2] * 4, shown.pixel(rect[0], rect[1] + y));
    EXPECT_EQ(shown.rgba, fresh.rgba) << scale;
    EXPECT_LT(rect[2] * rect[3], shown.width * shown.height / 10);  // a small part, not the whole
    // A turned quad is not redone in part.
    req.angle = 10;
    EXPECT_FALSE(rebakePart(painted, req, 200, 100, 64, 40, shown.width, shown.height, rect, part));
  }
}

// The largest opaque rectangle, on pictures drawn as rows of '#'
// (opaque), '+' (half see-through) and '.' (clear).
TEST(SpriteBakerTest, TheLargestOpaqueRectangleIsFound) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    std::array<int, 4> expected;
  };
  const std::vector<Case> cases{
      {"all opaque", {"####", "####", "####"}, {0, 0, 4, 3}},
      {"all clear", {"...", "..."}, {0, 0, 0, 0}},
      {"half see-through is not opaque", {"+++", "+++"}, {0, 0, 0, 0}},
      {"a soft edge around a body", {"+++++", "+###+", "+###+", "+++++"}, {1, 1, 3, 2}},
      {"a pipe: a wide rim over a long body",
       {"######", "######", ".####.", ".####.", ".####.", ".####."},
       {1, 0, 4, 6}},
      {"a hole splits it, the bigger side wins", {"##.###", "##.###", "##.###"}, {3, 0, 3, 3}},
      {"the tallest of equal columns is not the widest",
       {"#.....", "#.....", "#.....", "#.....", "#.....", "###..."},
       {0, 0, 1, 6}},
  };
  for (const Case& c : cases) {
    Picture p("p", int(c.rows[0].size()), int(c.rows.size()));
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) {
        const char ch = c.rows[std::size_t(y)][std::size_t(x)];
        p.pixel(x, y)[3] = ch == '#' ? 255 : ch == '+' ? 128 : 0;
      }
    EXPECT_EQ(largestOpaqueRect(p), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace wumbly
