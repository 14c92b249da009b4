/*
 * Draws the app's own pictures in code: backgrounds, buttons, flags, badges and effects. A drawing
 * function gets a Picture, wraps it in a CanvasPainter and lays shapes over each other, so the
 * order of calls decides what covers what. Positions and sizes are fractions of the picture's
 * width or height, with y growing downwards, so a recipe can change its size without a change to
 * the drawing. Functions that measure everything by the width, as `s`, expect a square picture.
 * uiPictureRecipes pairs names and sizes with these functions, and appPictureRecipes adds the
 * icons.
 */
#include "assets/app_pictures.h"

#include <algorithm>
#include <cmath>

#include "assets/drawing_kit.h"

namespace wumbly {

namespace {

using namespace kit;
namespace pal = kit::palette;

// A sky with soft floating bubbles and two rolling hills: the menu's world.
void drawMenuBackground(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  p.fill(Shape::roundedRect(0, 0, w, h, 0), Paint::vertical(0, hex(0x7FD3FF), h, hex(0xE4F7FF)));
  const struct {
    float x, y, r;
    std::uint32_t c;
  } bubbles[] = {{0.12f, 0.2f, 0.07f, 0xFFFFFF},  {0.3f, 0.12f, 0.04f, 0xFFF3B0},
                 {0.78f, 0.18f, 0.09f, 0xFFFFFF}, {0.9f, 0.42f, 0.05f, 0xFFD6EC},
                 {0.55f, 0.3f, 0.035f, 0xFFFFFF}, {0.06f, 0.5f, 0.03f, 0xD8F5D0}};
  for (const auto& b : bubbles) p.fill(Shape::circle({b.x * w, b.y * h}, b.r * w), hex(b.c, 0.45f), 3.f);
  // Both hills are ellipses centred below the bottom edge, so only their tops show. The gradient
  // starts at the crest: 1.05 h - 0.3 h = 0.75 h here and 1.1 h - 0.32 h = 0.78 h for the second.
  // Move a hill and its gradient start must move too.
  p.fill(Shape::ellipse({0.25f * w, 1.05f * h}, 0.55f * w, 0.3f * h),
         Paint::vertical(0.75f * h, hex(0x8EE07A), h, hex(0x4CC96B)));
  p.fill(Shape::ellipse({0.85f * w, 1.1f * h}, 0.5f * w, 0.32f * h),
         Paint::vertical(0.78f * h, hex(0x6FD36B), h, hex(0x3BAE5A)));
}

// Warm and quiet, so the game's own pictures stand out on it.
void drawGameBackground(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  p.fill(Shape::roundedRect(0, 0, w, h, 0), Paint::vertical(0, hex(0xFFF3D6), h, hex(0xFFD9B8)));
  const std::uint32_t colours[] = {0xF2545B, 0x3A86FF, 0x4CC96B, 0xFFD23F, 0x9B5DE5, 0x2EC4B6};
  for (int i = 0; i < 28; ++i) {
    // An evenly spread fixed scatter (a low-discrepancy sequence), the same on every run.
    const float fx = std::fmod(0.3f + float(i) * 0.7548777f, 1.f),
                fy = std::fmod(0.6f + float(i) * 0.5698403f, 1.f);
    // Three radii take turns, 0.012, 0.020 and 0.028 of the height, or about 6, 11 and 15 pixels
    // at 540. As 6 is a multiple of 3, a colour keeps the same size throughout.
    p.fill(Shape::circle({fx * w, fy * h}, h * (0.012f + 0.008f * float(i % 3))), hex(colours[i % 6], 0.22f),
           1.5f);
  }
}

// Calm, grown-up colours for the parents' area.
void drawParentsBackground(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height);
  p.fill(Shape::roundedRect(0, 0, w, h, 0), Paint::vertical(0, hex(0xE9E4FF), h, hex(0xCDEFF0)));
  // Both circles run off the picture at opposite corners: at 960 by 540 this one has its centre at
  // x = 96 and a radius of 135.
  p.fill(Shape::circle({0.1f * w, 0.9f * h}, 0.25f * h), hex(0xFFFFFF, 0.35f), 4.f);
  p.fill(Shape::circle({0.92f * w, 0.1f * h}, 0.3f * h), hex(0xFFFFFF, 0.35f), 4.f);
}

void drawPanel(Picture& pic) {
  CanvasPainter p(pic);
  // The margin holds what lies outside the body: at a height of 384 it is 23 pixels, against a rim
  // of nearly 6 and a shadow shifted down by 8.
  const float w = float(pic.width), h = float(pic.height), m = h * 0.06f;
  const Shape body = Shape::roundedRect(m, m, w - 2 * m, h - 2 * m, h * 0.12f);
  p.shadow(body, {0, m * 0.35f}, m * 0.8f, {0, 0, 0, 0.3f});
  // The widened body is painted first in orange, and the body itself then covers all but a thin
  // rim of it.
  p.fill(body.rounded(m * 0.25f), hex(0xFFB347));
  p.fill(body, Paint::vertical(m, pal::white, h - m, pal::cream));
}

void drawWideButton(Picture& pic) {
  CanvasPainter p(pic);
  const float w = float(pic.width), h = float(pic.height), m = h * 0.1f;
  // A corner radius of half the button's height makes the ends full half circles. The top gap is
  // 0.8 m and the bottom one 1.2 m, which leaves more room below the button than above it.
  glossy(p, Shape::roundedRect(m, m * 0.8f, w - 2 * m, h - 2 * m, (h - 2 * m) / 2), pal::green);
}

void drawPlay(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::green);
  const Vec2 c{s * 0.53f, s * 0.48f};
  // Three corners 120 degrees apart, the first at angle 0, make a triangle pointing right. From a
  // centre at 0.53 s its flat side falls at 0.43 s and its tip at 0.73 s, before rounding.
  const Shape tri = Shape::polygon({polar(c, s * 0.2f, 0), polar(c, s * 0.2f, 120), polar(c, s * 0.2f, 240)});
  sticker(p, tri.rounded(s * 0.02f), pal::white, darker(pal::green, 0.35f), s * 0.025f);
}

// Twelve dots fading round a circle: reads as "wait" without any words.
void drawLoading(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 c{s / 2, s / 2};
  // The first dot sits at the top (-90 degrees) and the rest follow clockwise, each larger and
  // stronger. t stops at 11/12, so the last dot, just left of the top, has an alpha of about 0.93
  // and the jump back to 0.15 marks where the circle starts.
  for (int i = 0; i < 12; ++i) {
    const float t = float(i) / 12.f;
    const Color col = Color::lerp(hex(0x3A86FF, 0.15f), hex(0x3A86FF), t);
    p.fill(Shape::circle(polar(c, s * 0.36f, -90.f + 30.f * float(i)), s * (0.04f + 0.035f * t)), col);
  }
}

void drawBack(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::blue);
  const float y = s * 0.48f;
  // Head and shaft are united before they are drawn, so the sticker's outline runs round the whole
  // arrow and not across the joint. The shaft starts at 0.34 s, just inside the tip at 0.32 s, so
  // it does not poke out in front.
  const Shape arrow = unite(
      Shape::polyline({{s * 0.5f, y - s * 0.17f}, {s * 0.32f, y}, {s * 0.5f, y + s * 0.17f}}, s * 0.09f),
      Shape::segment({s * 0.34f, y}, {s * 0.68f, y}, s * 0.09f));
  sticker(p, arrow, pal::white, darker(pal::blue, 0.35f), s * 0.025f);
}

void drawClose(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::red);
  const Vec2 c{s / 2, s * 0.48f};
  const float d = s * 0.15f;
  // One united shape again, so neither stroke shows an outline where they cross.
  const Shape x = unite(Shape::segment({c.x - d, c.y - d}, {c.x + d, c.y + d}, s * 0.09f),
                        Shape::segment({c.x - d, c.y + d}, {c.x + d, c.y - d}, s * 0.09f));
  sticker(p, x, pal::white, darker(pal::red, 0.35f), s * 0.025f);
}

// What covers a locked game: a dim veil over its icon, a golden padlock and a
// small play sign, "watch a video to open".
void drawLock(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width), m = s * 0.07f;
  p.fill(Shape::roundedRect(m, m * 0.8f, s - 2 * m, s - 2 * m, s * 0.2f), hex(0x1B1E3A, 0.55f));
  const Vec2 c{s * 0.5f, s * 0.52f};
  // Only the upper half of the ring is drawn (180 to 360 degrees, with y downwards). Its ends meet
  // the top edge of the body, which is painted afterwards and covers whatever reaches below that
  // edge.
  p.fill(Shape::arc({c.x, c.y - s * 0.06f}, s * 0.12f, 180, 360, s * 0.055f), darker(pal::yellow, 0.35f));
  glossy(p, Shape::roundedRect(c.x - s * 0.19f, c.y - s * 0.06f, s * 0.38f, s * 0.28f, s * 0.05f),
         hex(0xF4B400));
  // The keyhole is a disc and a short stroke from its centre in the same colour, so the two read
  // as one hole.
  p.fill(Shape::circle({c.x, c.y + s * 0.06f}, s * 0.035f), darker(pal::brown, 0.3f));
  p.fill(Shape::segment({c.x, c.y + s * 0.06f}, {c.x, c.y + s * 0.13f}, s * 0.03f), darker(pal::brown, 0.3f));
  // The play sign reaches from 0.64 s to 0.88 s both ways, which keeps it inside the veil's lower
  // right corner.
  const Vec2 b{s * 0.76f, s * 0.76f};
  p.fill(Shape::circle(b, s * 0.12f), pal::green);
  p.fill(
      Shape::polygon(
          {{b.x - s * 0.04f, b.y - s * 0.06f}, {b.x + s * 0.065f, b.y}, {b.x - s * 0.04f, b.y + s * 0.06f}}),
      pal::white);
}

// Three rising bars, like a signal meter: "how hard".
void drawDifficultyButton(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::purple);
  const Color bars[] = {pal::green, pal::yellow, pal::red};
  for (int i = 0; i < 3; ++i) {
    // The bars share one bottom line and grow upwards: 0.14, 0.23 and 0.32 of the width. They
    // start at 0.29, 0.44 and 0.59 and are 0.12 wide, so the row ends at 0.71 and stays centred.
    const float bh = s * (0.14f + 0.09f * float(i)), x = s * (0.29f + 0.15f * float(i)), bottom = s * 0.66f;
    sticker(p, Shape::roundedRect(x, bottom - bh, s * 0.12f, bh, s * 0.03f), bars[i], pal::white, s * 0.022f);
  }
}

// Answers one united outline, so the caller can draw it as a single sticker. `c` is the middle of
// the body's top edge, not the middle of the lock: the body hangs 0.24 s below it and the shackle
// rises above. The legs reach 0.02 s into the body, so no gap opens between them.
Shape padlock(float s, Vec2 c) {
  const Shape shackle = Shape::arc({c.x, c.y - s * 0.06f}, s * 0.11f, 180, 360, s * 0.055f);
  const Shape legs = unite(
      Shape::segment({c.x - s * 0.11f, c.y - s * 0.06f}, {c.x - s * 0.11f, c.y + s * 0.02f}, s * 0.055f),
      Shape::segment({c.x + s * 0.11f, c.y - s * 0.06f}, {c.x + s * 0.11f, c.y + s * 0.02f}, s * 0.055f));
  const Shape body = Shape::roundedRect(c.x - s * 0.17f, c.y, s * 0.34f, s * 0.24f, s * 0.05f);
  return unite(unite(shackle, legs), body);
}

// The parents' gate: a padlock in a grey ring that the fill picture paints
// over as the button is held.
void drawGate(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 c{s / 2, s / 2};
  p.shadow(Shape::circle(c, s * 0.46f), {0, s * 0.015f}, s * 0.03f, {0, 0, 0, 0.25f});
  p.fill(Shape::circle(c, s * 0.46f), hex(0xD9DDE8));
  glossy(p, Shape::circle(c, s * 0.34f), pal::teal);
  const Shape lock = padlock(s, {c.x, c.y - s * 0.03f});
  sticker(p, lock, pal::white, darker(pal::teal, 0.4f), s * 0.02f);
  // The lock was placed at c.y - 0.03 s and its body is 0.24 s high, so the middle of the body,
  // where the keyhole belongs, is at c.y + 0.09 s.
  p.fill(Shape::circle({c.x, c.y + s * 0.09f}, s * 0.03f), darker(pal::teal, 0.3f));
}

void drawGateFill(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 c{s / 2, s / 2};
  // The ring must match the one in drawGate: same centre and same outer radius of 0.46 s. The hole
  // of 0.35 s is a little wider than the teal disc of 0.34 s, so the fill never touches the
  // button's face.
  p.fill(subtract(Shape::circle(c, s * 0.46f), Shape::circle(c, s * 0.35f)),
         Paint::radial(c, s * 0.46f, pal::yellow, pal::orange));
}

// The language buttons are round flags.
template <typename Inside>
void roundFlag(Picture& pic, Inside inside) {
  // `inside` paints a full square flag into a picture of its own, because cutting it to a disc
  // directly in `pic` would also cut the shadow and the white rim. The disc's centre is at 0.48 s,
  // and flags that want to be centred must use the same height.
  const float s = float(pic.width);
  const Vec2 c{s / 2, s * 0.48f};
  const float r = s * 0.42f;
  Picture flag("flag", pic.width, pic.height);
  CanvasPainter f(flag);
  inside(f, s);
  // Keep only the disc of the flag.
  for (int y = 0; y < flag.height; ++y)
    for (int x = 0; x < flag.width; ++x) {
      // Signed distance from the pixel's centre to the rim, negative inside. Half a pixel inside
      // keeps the full alpha, half a pixel outside gets none, and in between it fades: at 0.25
      // outside, an alpha of 255 becomes 63. This gives a smooth edge one pixel wide.
      const float d = Vec2{float(x) + 0.5f - c.x, float(y) + 0.5f - c.y}.length() - r;
      std::uint8_t* px = flag.pixel(x, y);
      px[3] = std::uint8_t(float(px[3]) * std::clamp(0.5f - d, 0.f, 1.f));
    }
  CanvasPainter p(pic);
  p.shadow(Shape::circle(c, r + s * 0.03f), {0, s * 0.02f}, s * 0.04f, {0, 0, 0, 0.3f});
  p.fill(Shape::circle(c, r + s * 0.03f), pal::white);
  p.drawPicture(flag, {0, 0, s, s});
  // The shine is cut to the disc, so it cannot spill onto the white rim, and goes on last to lie
  // over the flag. It fades out towards the middle.
  p.fill(intersect(Shape::circle(c, r), Shape::ellipse({c.x, c.y - r * 0.5f}, r * 0.85f, r * 0.45f)),
         Paint::vertical(c.y - r, {1, 1, 1, 0.45f}, c.y, {1, 1, 1, 0.02f}), 1.5f);
}

void drawFlagEn(Picture& pic) {
  roundFlag(pic, [](CanvasPainter& f, float s) {
    // Thirteen stripes, the even ones red, so red is both first and last. Each is half a pixel too
    // tall, and the next one covers the excess, which keeps seams from showing between them.
    const float stripe = s / 13.f;
    for (int i = 0; i < 13; ++i)
      f.fill(Shape::roundedRect(0, float(i) * stripe, s, stripe + 0.5f, 0),
             i % 2 ? pal::white : hex(0xD22F3C));
    f.fill(Shape::roundedRect(0, 0, s * 0.5f, stripe * 7, 0), hex(0x2A3F8F));
    // Odd rows shift right by 0.05 s to stagger the stars. The first star, near (0.07 s, 0.08 s),
    // lies outside the disc and is cut away with the corner.
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col)
        f.fill(Shape::star({s * (0.07f + 0.12f * float(col) + (row % 2 ? 0.05f : 0)),
                            stripe * (1.f + 1.6f * float(row))},
                           s * 0.03f, s * 0.013f, 5),
               pal::white);
  });
}

void drawFlagEs(Picture& pic) {
  roundFlag(pic, [](CanvasPainter& f, float s) {
    f.fill(Shape::roundedRect(0, 0, s, s, 0), hex(0xC8102E));
    // The gold band runs from 0.29 s to 0.67 s, centred on the disc at 0.48 s. The disc spans 0.06
    // s to 0.90 s, so 0.23 s of red remains above and below.
    f.fill(Shape::roundedRect(0, s * 0.29f, s, s * 0.38f, 0), hex(0xFFC400));
    // A simple shield stands for the coat of arms.
    f.fill(Shape::roundedRect(s * 0.26f, s * 0.38f, s * 0.12f, s * 0.16f, s * 0.03f), hex(0xC8102E, 0.85f));
  });
}

// Portuguese as spoken by most of the app's players: the green and gold flag.
void drawFlagPt(Picture& pic) {
  roundFlag(pic, [](CanvasPainter& f, float s) {
    f.fill(Shape::roundedRect(0, 0, s, s, 0), hex(0x1FA84F));
    const Vec2 c{s / 2, s * 0.48f};
    f.fill(Shape::polygon(
               {{c.x, c.y - s * 0.3f}, {c.x + s * 0.4f, c.y}, {c.x, c.y + s * 0.3f}, {c.x - s * 0.4f, c.y}}),
           hex(0xFFDF00));
    f.fill(Shape::circle(c, s * 0.17f), hex(0x2B49A3));
    // A piece from the top of a large circle centred well below the blue disc, so the band arches
    // gently and peaks 0.04 s above the disc's centre.
    f.fill(Shape::arc({c.x + s * 0.05f, c.y + s * 0.3f}, s * 0.34f, 235, 290, s * 0.035f), pal::white);
  });
}

void drawDifficulty(Picture& pic, Color base, int stars) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, base);
  // More stars means smaller ones, so that the row still fits the badge. Three stars have r = 0.1
  // s and a spacing of 0.21 s, which puts them at 0.29, 0.5 and 0.71 of the width; any count other
  // than 1 or 2 gets this radius.
  const float r = stars == 1 ? s * 0.2f : stars == 2 ? s * 0.13f : s * 0.1f;
  const float spacing = r * 2.1f, y = s * 0.49f;
  const float first = s / 2 - spacing * float(stars - 1) / 2;
  for (int i = 0; i < stars; ++i) {
    // Only the middle star of three is raised, which bends the row into a small arch.
    const float lift = stars == 3 && i == 1 ? -s * 0.05f : 0;
    sticker(p, Shape::star({first + spacing * float(i), y + lift}, r, r * 0.48f, 5).rounded(s * 0.01f),
            pal::yellow, pal::white, s * 0.025f);
  }
}

void drawRate(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::orange);
  sticker(p, Shape::star({s / 2, s * 0.5f}, s * 0.24f, s * 0.11f, 5).rounded(s * 0.015f), pal::yellow,
          pal::white, s * 0.03f);
}

void drawMore(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::blue);
  const Color tiles[] = {pal::red, pal::yellow, pal::green, pal::pink};
  for (int i = 0; i < 4; ++i) {
    // i % 2 picks the column and i / 2 the row, so tile 3 lands at (0.51 s, 0.49 s). A step of
    // 0.21 s with tiles of 0.18 s leaves a gap of 0.03 s.
    const float x = s * (0.3f + 0.21f * float(i % 2)), y = s * (0.28f + 0.21f * float(i / 2));
    sticker(p, Shape::roundedRect(x, y, s * 0.18f, s * 0.18f, s * 0.045f), tiles[i], pal::white, s * 0.022f);
  }
}

void drawShare(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::green);
  // One joint on the left and two on the right, the same 0.16 s above and below it.
  const Vec2 a{s * 0.34f, s * 0.48f}, b{s * 0.64f, s * 0.32f}, c{s * 0.64f, s * 0.64f};
  const Shape lines = unite(Shape::segment(a, b, s * 0.05f), Shape::segment(a, c, s * 0.05f));
  const Shape dots =
      unite(Shape::circle(a, s * 0.085f), unite(Shape::circle(b, s * 0.085f), Shape::circle(c, s * 0.085f)));
  sticker(p, unite(lines, dots), pal::white, darker(pal::green, 0.35f), s * 0.022f);
}

void drawPrivacy(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  badge(p, s, pal::purple);
  const float cx = s / 2, top = s * 0.24f;
  const Shape shield = Shape::polygon({{cx, top},
                                       {cx + s * 0.2f, top + s * 0.06f},
                                       {cx + s * 0.19f, top + s * 0.26f},
                                       {cx, top + s * 0.46f},
                                       {cx - s * 0.19f, top + s * 0.26f},
                                       {cx - s * 0.2f, top + s * 0.06f}})
                           .rounded(s * 0.02f);
  sticker(p, shield, pal::white, darker(pal::purple, 0.4f), s * 0.022f);
  // The tick is filled on top of the finished shield without an outline, so it must come after the
  // sticker.
  p.fill(Shape::polyline({{cx - s * 0.09f, top + s * 0.22f},
                          {cx - s * 0.02f, top + s * 0.3f},
                          {cx + s * 0.1f, top + s * 0.14f}},
                         s * 0.055f),
         pal::green);
}

void drawStar(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 c{s / 2, s * 0.52f};
  p.fill(Shape::circle(c, s * 0.3f), hex(0xFFF2A8, 0.5f), s * 0.25f);
  const Shape star = Shape::star(c, s * 0.42f, s * 0.2f, 5).rounded(s * 0.02f);
  // The darker, slightly larger star goes down first and remains visible as a rim of about 3
  // pixels at 128. The gradient on the star above it is centred up and to the left, as if light
  // came from there.
  p.fill(star.rounded(s * 0.025f), hex(0xF0A500));
  p.fill(star, Paint::radial({c.x - s * 0.08f, c.y - s * 0.12f}, s * 0.45f, hex(0xFFF6B0), pal::yellow));
}

void drawSpark(Picture& pic) {
  CanvasPainter p(pic);
  const float s = float(pic.width);
  const Vec2 c{s / 2, s / 2};
  p.fill(Shape::circle(c, s * 0.2f), hex(0xFFE066, 0.9f), s * 0.25f);
  // The inner radius is about a fifth of the outer one, which makes four thin rays instead of a
  // plump star.
  p.fill(Shape::star(c, s * 0.48f, s * 0.1f, 4),
         Paint::radial(c, s * 0.48f, pal::white, hex(0xFFC400, 0.8f)));
  p.fill(Shape::circle(c, s * 0.1f), pal::white);
}

}  // namespace

PictureRecipes uiPictureRecipes() {
  PictureRecipes r;
  // Code asks for pictures by these names; the title scene, for one, loads "ui/background_menu"
  // and "ui/play". A renamed entry must be renamed there too.
  addDrawn(r, "ui/background_menu", 960, 540, drawMenuBackground);
  addDrawn(r, "ui/background_game", 960, 540, drawGameBackground);
  addDrawn(r, "ui/background_parents", 960, 540, drawParentsBackground);
  addDrawn(r, "ui/panel", 512, 384, drawPanel);
  addDrawn(r, "ui/button_round", 256, 256, [](Picture& p) {
    CanvasPainter c(p);
    badge(c, float(p.width), pal::orange);
  });
  addDrawn(r, "ui/button_wide", 512, 192, drawWideButton);
  addDrawn(r, "ui/play", 256, 256, drawPlay);
  addDrawn(r, "ui/loading", 256, 256, drawLoading);
  addDrawn(r, "ui/back", 256, 256, drawBack);
  addDrawn(r, "ui/close", 256, 256, drawClose);
  addDrawn(r, "ui/difficulty_button", 256, 256, drawDifficultyButton);
  addDrawn(r, "ui/gate", 256, 256, drawGate);
  addDrawn(r, "ui/gate_fill", 256, 256, drawGateFill);
  addDrawn(r, "ui/lock", 256, 256, drawLock);
  addDrawn(r, "flags/en", 256, 256, drawFlagEn);
  addDrawn(r, "flags/es", 256, 256, drawFlagEs);
  addDrawn(r, "flags/pt", 256, 256, drawFlagPt);
  // One function draws all three badges, and the lambdas supply the colour and star count that a
  // recipe's drawing function has no parameters for.
  addDrawn(r, "difficulty/easy", 256, 256, [](Picture& p) { drawDifficulty(p, pal::green, 1); });
  addDrawn(r, "difficulty/medium", 256, 256, [](Picture& p) { drawDifficulty(p, pal::orange, 2); });
  addDrawn(r, "difficulty/hard", 256, 256, [](Picture& p) { drawDifficulty(p, pal::red, 3); });
  addDrawn(r, "parents/rate", 256, 256, drawRate);
  addDrawn(r, "parents/more", 256, 256, drawMore);
  addDrawn(r, "parents/share", 256, 256, drawShare);
  addDrawn(r, "parents/privacy", 256, 256, drawPrivacy);
  addDrawn(r, "fx/star", 128, 128, drawStar);
  addDrawn(r, "fx/spark", 64, 64, drawSpark);
  return r;
}

PictureRecipes appPictureRecipes(TextRasterizer* text) {
  PictureRecipes all = uiPictureRecipes();
  (void)text;  // emoji pictures belong to the games that show them
  // The interface pictures come first and the icons after them, each group in its own order; the
  // recipes are moved, not copied.
  for (PictureRecipe& r : iconPictureRecipes()) all.push_back(std::move(r));
  return all;
}

}  // namespace wumbly
