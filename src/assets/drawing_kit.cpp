/*
 * Paints the shared toy look by stacking fills of one shape from back to front: shadow, rim, body,
 * highlight. badge() and tile() only choose a shape for glossy(), with all sizes as fractions of
 * the picture's side.
 */
#include "assets/drawing_kit.h"

#include <algorithm>

namespace wumbly::kit {

void glossy(CanvasPainter& p, const Shape& body, Color base, float rim) {
  const Box b = body.bounds();
  const float h = b.height(), w = b.width();
  // Zero or less asks for an automatic rim, 3.5% of the shorter side but at least 2 pixels: 200
  // gives 7, 40 gives 2.
  if (rim <= 0) rim = std::max(2.f, std::min(w, h) * 0.035f);
  p.shadow(body.rounded(rim), {0, h * 0.035f}, std::max(4.f, h * 0.06f), {0, 0, 0, 0.28f});
  p.fill(body.rounded(rim), darker(base, 0.3f));
  p.fill(body, Paint::vertical(b.y0, lighter(base, 0.28f), b.y1, darker(base, 0.1f)));
  // The highlight is the body cut by a wide ellipse near the top: a window reflection.
  const Shape shine = intersect(body.rounded(-rim * 0.8f),
                                Shape::ellipse({(b.x0 + b.x1) / 2, b.y0 + h * 0.22f}, w * 0.42f, h * 0.2f));
  p.fill(shine, Paint::vertical(b.y0, {1, 1, 1, 0.6f}, b.y0 + h * 0.42f, {1, 1, 1, 0.04f}), 1.5f);
}

void badge(CanvasPainter& p, float size, Color base) {
  glossy(p, Shape::circle({size / 2, size * 0.48f}, size * 0.42f), base);
}

void tile(CanvasPainter& p, float size, Color base) {
  const float m = size * 0.07f;
  glossy(p, Shape::roundedRect(m, m * 0.8f, size - 2 * m, size - 2 * m, size * 0.2f), base);
}

void sticker(CanvasPainter& p, const Shape& s, Color fill, Color line, float lineWidth) {
  // The grown shape goes first; the fill then covers its middle and leaves a border of
  // `lineWidth`.
  p.fill(s.rounded(lineWidth), line);
  p.fill(s, fill);
}

}  // namespace wumbly::kit
