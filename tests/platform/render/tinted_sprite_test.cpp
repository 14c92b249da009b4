// Sparks blended tinted onto the target's own pixels: the colour a blend
// of premultiplied pixels gives, in the target's channel order, within the
// clip, and the pad byte of a target without alpha left alone.
#include "platform/render/tinted_sprite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace wumbly {
namespace {

// A 2x1 sprite: an opaque white pixel and a half-clear one.
Picture sprite() {
  Picture p("spark", 2, 1);
  for (int c = 0; c < 4; ++c) p.pixel(0, 0)[c] = 255;
  p.pixel(1, 0)[0] = p.pixel(1, 0)[1] = p.pixel(1, 0)[2] = 255;
  p.pixel(1, 0)[3] = 128;
  return p;
}

TEST(TintedSpriteTest, BlendsTintedInTheTargetsLayoutWithinTheClip) {
  struct Case {
    const char* what;
    int aShift;  // -1: no alpha channel (a window's XRGB)
    std::uint8_t fade;
    int clipW;
    std::vector<std::uint32_t> expected;  // the target's four pixels after
  };
  // The target: blue everywhere, pad or alpha byte 0xFF; the sprite at x = 1,
  // tinted red.
  const std::uint32_t blue = 0xFF0000FF;
  const std::vector<Case> cases{
      {"opaque over, half over", -1, 255, 4, {blue, 0xFFFF0000, 0xFF80007F, blue}},
      {"faded by half", -1, 128, 4, {blue, 0xFF80007F, 0xFF4000BF, blue}},
      {"with an alpha channel", 24, 255, 4, {blue, 0xFFFF0000, 0xFF80007F, blue}},
      {"clipped after its first pixel", -1, 255, 2, {blue, 0xFFFF0000, blue, blue}},
  };
  const TintedSprite spark(sprite());
  for (const Case& c : cases) {
    std::vector<std::uint32_t> pixels(4, blue);
    TintedSprite::Target t;
    t.pixels = reinterpret_cast<std::uint8_t*>(pixels.data());
    t.pitch = 16;
    t.aShift = c.aShift;
    t.clipW = c.clipW;
    t.clipH = 1;
    spark.draw(t, 1, 0, 255, 0, 0, c.fade);
    for (int x = 0; x < 4; ++x)
      EXPECT_NEAR(double(pixels[x] & 0xFF), double(c.expected[x] & 0xFF), 1) << c.what << ", pixel " << x;
    for (int x = 0; x < 4; ++x)
      EXPECT_NEAR(double(pixels[x] >> 16 & 0xFF), double(c.expected[x] >> 16 & 0xFF), 1)
          << c.what << ", pixel " << x;
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixels[x] >> 24, 0xFFu) << c.what << ", pixel " << x;
  }
}

TEST(TintedSpriteTest, OneTargetDrawsManyTintsInTurnAsFreshTargetsWould) {
  // A frame draws bursts of many colours through one target, more than the
  // tints it keeps tables for, and each again in the next area.
  const TintedSprite spark(sprite());
  auto drawn = [&spark](TintedSprite::Target& t, std::uint8_t r, std::uint8_t fade) {
    std::vector<std::uint32_t> pixels(4, 0xFF0000FF);
    t.pixels = reinterpret_cast<std::uint8_t*>(pixels.data());
    t.pitch = 16;
    t.clipW = 4;
    t.clipH = 1;
    spark.draw(t, 1, 0, r, 255 - r, 40, fade);
    return pixels;
  };
  TintedSprite::Target shared;
  for (int round = 0; round < 3; ++round)
    for (int k = 0; k < 11; ++k) {
      const auto r = std::uint8_t(20 * k), fade = std::uint8_t(255 - 15 * k);
      TintedSprite::Target fresh;
      EXPECT_EQ(drawn(shared, r, fade), drawn(fresh, r, fade)) << "round " << round << ", tint " << k;
    }
}

}  // namespace
}  // namespace wumbly
