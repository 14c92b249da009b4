// A bake drawn tinted and faded as it is blended: the colour a blit of the
// same bake baked with that tint gives, in the target's channel order and
// within the clip.
#include "platform/render/faded_blit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/pixel_runs.h"

namespace wumbly {
namespace {

TEST(FadedBlitTest, TintsFadesAndBlendsWithinTheClip) {
  // XRGB: an opaque white pixel, a half-clear white one, a clear one.
  const std::vector<std::uint32_t> bake{0xFFFFFFFF, 0x80FFFFFF, 0x00FFFFFF};
  const std::uint32_t blue = 0xFF0000FF;
  struct Case {
    const char* what;
    bool opaque;
    std::uint8_t r, a;
    int clipW;
    std::vector<std::uint32_t> expected;
  };
  const std::vector<Case> cases{
      {"untinted, whole", false, 255, 255, 4, {blue, 0xFFFFFFFF, blendOver(0x80FFFFFF, blue), blue}},
      {"faded by half",
       false,
       255,
       128,
       4,
       {blue, blendOver(0x80FFFFFF, blue), blendOver(0x40FFFFFF, blue), blue}},
      {"tinted cyan", false, 0, 255, 4, {blue, 0xFF00FFFF, blendOver(0x8000FFFF, blue), blue}},
      {"opaque, faded",
       true,
       255,
       128,
       4,
       {blue, blendOver(0x80FFFFFF, blue), blendOver(0x80FFFFFF, blue), blendOver(0x80FFFFFF, blue)}},
      {"clipped", false, 255, 255, 2, {blue, 0xFFFFFFFF, blue, blue}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint32_t> target(4, blue);
    drawFaded(bake.data(), 3, 3, 1, c.opaque, target.data(), 4, 1, 0, {0, 0, c.clipW, 1}, 16, 8, 0, c.r, 255,
              255, c.a);
    for (int x = 0; x < 4; ++x) EXPECT_EQ(target[x], c.expected[x]) << c.what << ", pixel " << x;
  }
}

}  // namespace
}  // namespace wumbly
