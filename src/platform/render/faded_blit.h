#pragma once
// A picture whose tint or fade alone changes from frame to frame (a picture
// fading in over seconds) drawn from its one exact bake, tinted and faded as
// it is blended: no resampling in any frame, and the bake serves them all.
#include <cstddef>
#include <cstdint>

#include "platform/render/pixel_rect.h"

namespace wumbly {

// Draws the w x h bake `pixels` (32 bits, the target's channel order, alpha
// in the top byte unless `opaque`; `pitch` pixels a row) with its top-left
// corner at (x, y) of `target`, within `clip` (inside the target), each
// channel times (r, g, b) / 255 and its alpha times a / 255, blended as a
// blit blends.
void drawFaded(const std::uint32_t* pixels, std::size_t pitch, int w, int h, bool opaque,
               std::uint32_t* target, std::size_t targetPitch, int x, int y, const PixelRect& clip,
               int rShift, int gShift, int bShift, std::uint8_t r, std::uint8_t g, std::uint8_t b,
               std::uint8_t a);

}  // namespace wumbly
