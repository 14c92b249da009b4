#pragma once
// Shared looks of the drawn pictures: one palette and one way of making a
// shape look like a soft, glossy toy, so every screen feels of one piece.
#include <cmath>
#include <cstdint>

#include "assets/canvas_painter.h"

namespace wumbly::kit {

inline Color hex(std::uint32_t rgb, float a = 1) {
  return {float((rgb >> 16) & 0xff) / 255.f, float((rgb >> 8) & 0xff) / 255.f, float(rgb & 0xff) / 255.f, a};
}
inline Color lighter(Color c, float t) {
  return Color::lerp(c, {1, 1, 1, c.a}, t);
}
inline Color darker(Color c, float t) {
  return Color::lerp(c, {0, 0, 0, c.a}, t);
}
inline Color withAlpha(Color c, float a) {
  return {c.r, c.g, c.b, a};
}

inline constexpr float kPi = 3.14159265358979f;
// The point `r` from `c` at `deg` degrees (clockwise on the picture, y down).
inline Vec2 polar(Vec2 c, float r, float deg) {
  const float a = deg * kPi / 180.f;
  return {c.x + r * std::cos(a), c.y + r * std::sin(a)};
}

// The palette: saturated but warm colours that read well on small screens.
namespace palette {
inline const Color red = hex(0xF2545B), orange = hex(0xFF9F1C), yellow = hex(0xFFD23F), green = hex(0x4CC96B),
                   teal = hex(0x2EC4B6), blue = hex(0x3A86FF), purple = hex(0x9B5DE5), pink = hex(0xF15BB5),
                   brown = hex(0x9C6B3F), white = hex(0xFFFFFF), ink = hex(0x2B2D42), cream = hex(0xFFF8E7);
}

// Soft drop shadow, dark rim, top-lit gradient body and a glossy highlight.
void glossy(CanvasPainter& p, const Shape& body, Color base, float rim = 0);
// A round glossy badge filling most of a square picture of `size` pixels.
void badge(CanvasPainter& p, float size, Color base);
// The rounded-square tile behind a game icon.
void tile(CanvasPainter& p, float size, Color base);
// A white shape with a thin dark outline, the "sticker" look of symbols on badges.
void sticker(CanvasPainter& p, const Shape& s, Color fill, Color line, float lineWidth);

}  // namespace wumbly::kit
