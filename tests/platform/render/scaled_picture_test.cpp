// A picture drawn scaled, turned and faded as it is drawn looks like its
// exact bake, stays within the box the bake would take, and what it says it
// hides it paints wholly opaque.
#include "platform/render/scaled_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/sprite_baker.h"

namespace wumbly {
namespace {

// A soft-edged disc shaded across: smooth, as the pictures that move are.
Picture disc(int size) {
  Picture p("disc", size, size);
  // For size 256 the radius is 115.2 around 128, which leaves a clear margin on each side.
  const float r = size * 0.45f, c = size / 2.f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      std::uint8_t* px = p.pixel(x, y);
      // Red grows to the right and green downwards, so a flip or a turn the wrong way changes the
      // colours.
      px[0] = std::uint8_t(255 * x / size);
      px[1] = std::uint8_t(255 * y / size);
      px[2] = 120;
      // Alpha climbs 40 levels a pixel inward from the radius, so the soft edge is a little over
      // six pixels wide at any size.
      px[3] = std::uint8_t(std::clamp((r - d) * 40.f, 0.f, 255.f));
    }
  return p;
}

// A clear RGBA canvas for the draws. `px` is sized from `w` and `h` once, so a test that changes
// them must assign `px` again before calling `target()`, which hands out a pointer into it.
struct Canvas {
  int w = 400, h = 400;
  std::vector<std::uint8_t> px = std::vector<std::uint8_t>(std::size_t(w) * h * 4, 0);
  TintedSprite::Target target() {
    TintedSprite::Target t;
    t.pixels = px.data();
    t.pitch = w * 4;
    // On a little-endian machine these shifts put the bytes in memory as R, G, B, A, the order in
    // which `at` is read.
    t.rShift = 0, t.gShift = 8, t.bShift = 16, t.aShift = 24;
    t.clipW = w, t.clipH = h;
    return t;
  }
  const std::uint8_t* at(int x, int y) const { return &px[(std::size_t(y) * w + x) * 4]; }
};

TEST(ScaledPictureTest, AScaledTurnedOrFadedDrawLooksLikeItsExactBake) {
  const Picture source = disc(256);
  const ScaledPicture scaled(source);
  struct Case {
    float w, h, angle;
    bool flip;
    std::uint8_t a;
    int part[4];  // the part of the picture shown
  } cases[] = {
      {300, 300, 0, false, 255, {0, 0, 256, 256}},   {123.5f, 97.25f, 0, false, 255, {0, 0, 256, 256}},
      {40, 40, 0, false, 255, {0, 0, 256, 256}},     {180, 140, 30, false, 255, {0, 0, 256, 256}},
      {150, 150, 0, true, 128, {0, 0, 256, 256}},    {210, 90, 75, true, 200, {0, 0, 256, 256}},
      {167, 60.5f, 0, false, 255, {0, 0, 256, 100}}, {90, 33, 0, false, 255, {0, 30, 256, 100}},
      {100, 80, 20, false, 255, {40, 60, 150, 120}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " at " << c.angle << " from " << c.part[1]);
    BakeRequest req;
    req.srcX = c.part[0], req.srcY = c.part[1], req.srcW = c.part[2], req.srcH = c.part[3];
    req.width = c.w, req.height = c.h, req.angle = c.angle, req.flip = c.flip;
    // Three different tint factors, so that swapped channels would raise the error.
    req.r = 255, req.g = 200, req.b = 100, req.a = c.a;
    const Picture bake = bakeQuad(&source, req);
    // Placed where the bake lands whole pixels.
    const float cx = 50 + bake.width / 2.f, cy = 40 + bake.height / 2.f;
    Canvas canvas;
    TintedSprite::Target t = canvas.target();
    // The quad is placed by its centre; half the bake's size added to (50, 40) puts the bake's top
    // left corner there, which the loop subtracts again.
    scaled.draw(t, {cx, cy, c.w, c.h, c.angle, c.flip, 255, 200, 100, c.a, c.part[0], c.part[1], c.part[2],
                    c.part[3]});
    double error = 0;
    long outside = 0;
    for (int y = 0; y < canvas.h; ++y)
      for (int x = 0; x < canvas.w; ++x) {
        const std::uint8_t* got = canvas.at(x, y);
        const int bx = x - 50, by = y - 40;
        if (bx < 0 || by < 0 || bx >= bake.width || by >= bake.height) {
          outside += got[3] != 0;
          continue;
        }
        const std::uint8_t* want = bake.pixel(bx, by);
        // Drawing over a clear canvas leaves colour multiplied by alpha, while the bake keeps it
        // unmultiplied. A baked 200 at alpha 128 is therefore compared as about 100.4.
        for (int k = 0; k < 3; ++k) error += std::abs(got[k] - want[k] * want[3] / 255.0);
        error += std::abs(got[3] - want[3]);
      }
    EXPECT_EQ(outside, 0) << "nothing beyond the bake's own box";
    EXPECT_LT(error / (4.0 * bake.width * bake.height), 1.0) << "on average within a level";
  }
}

TEST(ScaledPictureTest, WhatItHidesItPaintsWhollyOpaque) {
  Picture card("card", 200, 120);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      std::uint8_t* px = card.pixel(x, y);
      px[0] = 200, px[1] = 50, px[2] = 50;
      // Clear corners and a soft rim, as a rounded button has.
      const bool rim = x < 6 || y < 6 || x >= 194 || y >= 114;
      // The opaque core is 188 x 108 of 200 x 120, about 85 percent, which leaves room above the
      // 60 percent asked for below once edges are rounded inward.
      px[3] = rim ? 90 : 255;
    }
  const ScaledPicture scaled(card);
  struct Case {
    float w, h;
    bool flip;
  } cases[] = {{200, 120, false}, {523.3f, 301.7f, false}, {77.1f, 60.4f, true}, {170, 100, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    Canvas canvas;
    canvas.w = 600, canvas.h = 400;
    canvas.px.assign(std::size_t(canvas.w) * canvas.h * 4, 0);
    TintedSprite::Target t = canvas.target();
    // The fractional centre puts the edges between pixels, where a hidden box rounded outward
    // would take in part of the soft rim.
    const ScaledPicture::Quad q{300.3f, 200.6f, c.w, c.h, 0, c.flip, 255, 255, 255, 255};
    scaled.draw(t, q);
    const std::array<int, 4> hidden = scaled.opaqueInside(q);
    // Without this an empty box would pass, as the loop below would have no pixels to check.
    ASSERT_GT(hidden[2] * hidden[3], int(c.w * c.h * 0.6f)) << "most of the card";
    for (int y = hidden[1]; y < hidden[1] + hidden[3]; ++y)
      for (int x = hidden[0]; x < hidden[0] + hidden[2]; ++x)
        ASSERT_EQ(canvas.at(x, y)[3], 255) << x << "," << y;
    // Faded or turned, it hides nothing.
    ScaledPicture::Quad faded = q, turned = q;
    // One level below full is enough: whatever lies behind would show through, so the box must be
    // empty.
    faded.a = 254;
    turned.angle = 12;
    EXPECT_EQ(scaled.opaqueInside(faded)[2], 0);
    EXPECT_EQ(scaled.opaqueInside(turned)[2], 0);
  }
}

TEST(ScaledPictureTest, DrawingKeepsToTheClip) {
  const Picture source = disc(64);
  const ScaledPicture scaled(source);
  Canvas canvas;
  TintedSprite::Target t = canvas.target();
  // Width and height are sizes, not far edges: the clip covers x 100 to 129 and y 100 to 119,
  // while the quad reaches well past it on each side.
  t.clipX = 100, t.clipY = 100, t.clipW = 30, t.clipH = 20;
  scaled.draw(t, {110, 110, 200, 200, 20, false, 255, 255, 255, 255});
  for (int y = 0; y < canvas.h; ++y)
    for (int x = 0; x < canvas.w; ++x) {
      const bool inClip = x >= 100 && x < 130 && y >= 100 && y < 120;
      if (!inClip) {
        ASSERT_EQ(canvas.at(x, y)[3], 0) << x << "," << y;
      }
    }
  // The disc's centre is opaque, which shows that the draw painted something and did not pass by
  // leaving the canvas clear.
  EXPECT_EQ(canvas.at(110, 110)[3], 255);
  // Inside the clip, each pixel is what the quad drawn whole paints there:
  // a frame redrawn in pieces shows the same as one drawn whole.
  Canvas whole;
  TintedSprite::Target all = whole.target();
  scaled.draw(all, {110, 110, 200, 200, 20, false, 255, 255, 255, 255});
  for (int y = 100; y < 120; ++y)
    for (int x = 100; x < 130; ++x)
      ASSERT_TRUE(std::equal(canvas.at(x, y), canvas.at(x, y) + 4, whole.at(x, y))) << x << "," << y;
}

}  // namespace
}  // namespace wumbly
