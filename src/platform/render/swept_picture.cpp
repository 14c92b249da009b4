/*
 * Works out from a fan of triangles which wedge of a quad is showing, then copies or blends only
 * the ready-made pixels inside that wedge. sweepOf reduces the fan to a start and an end direction
 * plus a more-than-half flag. drawSwept tests each pixel's centre against those two directions.
 */
#include "platform/render/swept_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/pixel_runs.h"

namespace wumbly {

Sweep sweepOf(const DrawCommand& cmd, float offsetX, float offsetY) {
  Sweep s;
  const std::vector<MeshVertex>& v = cmd.vertices;
  if (v.size() < 3 || v.size() % 3 != 0 || cmd.size.x <= 0 || cmd.size.y <= 0) return s;
  const Vec2 c = v[0].uv;
  float turned = 0;
  for (std::size_t i = 0; i < v.size(); i += 3) {
    if (v[i].uv.x != c.x || v[i].uv.y != c.y) return s;  // not a fan around one centre
    const Vec2 a = v[i + 1].uv - c, b = v[i + 2].uv - c;
    // Clockwise on a y-down picture is a positive cross.
    turned += std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
  }
  s.cx = cmd.centre.x + offsetX;
  s.cy = cmd.centre.y + offsetY;
  s.w = cmd.size.x;
  s.h = cmd.size.y;
  s.startX = v[1].uv.x - c.x;
  s.startY = v[1].uv.y - c.y;
  // The last vertex is taken as the end, so the triangles must come in sweep order.
  s.endX = v.back().uv.x - c.x;
  s.endY = v.back().uv.y - c.y;
  // A full turn ends where it starts, as does no turn at all; only this flag tells them apart.
  s.pastHalf = turned > 3.14159265f;
  s.empty = false;
  return s;
}

void drawSwept(const std::uint32_t* pixels, std::size_t pitch, int w, int h, bool opaque,
               std::uint32_t* target, std::size_t targetPitch, int x, int y, const PixelRect& clip,
               const Sweep& sweep) {
  if (sweep.empty) return;
  const PixelRect r = PixelRect{x, y, w, h}.clippedTo(clip);
  for (int py = r.y; py < r.y + r.h; ++py) {
    const std::uint32_t* src = pixels + std::size_t(py - y) * pitch + (r.x - x);
    std::uint32_t* dst = target + std::size_t(py) * targetPitch + r.x;
    // The pixel's centre in the picture's own square, from the quad's centre.
    const float v = (float(py) + 0.5f - sweep.cy) / sweep.h;
    const float du = 1 / sweep.w;
    float u = (float(r.x) + 0.5f - sweep.cx) / sweep.w;
    for (int i = 0; i < r.w; ++i, u += du) {
      // Past the start, clockwise; short of the end.
      const bool pastStart = sweep.startX * v - sweep.startY * u >= 0;
      const bool beforeEnd = u * sweep.endY - v * sweep.endX > 0;
      // Up to half a turn a pixel must pass both tests; beyond that either will do. With the end
      // at nine o'clock, pastStart takes the right half and beforeEnd the lower one, leaving out
      // just the upper left quarter.
      if (sweep.pastHalf ? !(pastStart || beforeEnd) : !(pastStart && beforeEnd)) continue;
      const std::uint32_t p = src[i];
      if (opaque || p >> 24 == 255)
        dst[i] = p;
      else if (p >> 24 != 0)
        dst[i] = blendOver(p, dst[i]);
    }
  }
}

}  // namespace wumbly
