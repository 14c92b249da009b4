#pragma once
// A picture shown in a clockwise sweep from twelve o'clock (a radial fill: a
// toy's drawing coming in), drawn on the CPU from the bake of its whole quad:
// the same bake every frame of the sweep, copied or blended only where the
// sweep has reached. A rasteriser's textured triangles would resample the
// picture for each of the fan's triangles in every frame.
#include <cstddef>
#include <cstdint>

#include "platform/render/draw_command.h"
#include "platform/render/pixel_rect.h"

namespace wumbly {

struct Sweep {
  // The quad's centre and size on the target, in pixels.
  float cx = 0, cy = 0, w = 1, h = 1;
  // Where the sweep starts and ends, in the picture's own square (y down).
  float startX = 0, startY = -1, endX = 0, endY = -1;
  bool pastHalf = false;  // it covers more than half a turn
  bool empty = true;
};

// The sweep a radial fill's fan of triangles covers (empty when `cmd` is
// not one: its first vertex of every triangle the centre).
Sweep sweepOf(const DrawCommand& cmd, float offsetX, float offsetY);

// Draws the w x h picture `pixels` (32 bits, alpha in the top byte, the
// target's channel order; `pitch` pixels a row) with its top-left corner at
// (x, y) of `target`, within `clip` (inside the target), where each pixel's
// centre lies in `sweep`. An opaque picture is copied, a see-through one
// blended as a blit blends it.
void drawSwept(const std::uint32_t* pixels, std::size_t pitch, int w, int h, bool opaque,
               std::uint32_t* target, std::size_t targetPitch, int x, int y, const PixelRect& clip,
               const Sweep& sweep);

}  // namespace wumbly
