#pragma once
// What a frame draws where, on any target (compose_target.h): the whole
// screen, or only the rectangles that changed over the pixels the target
// kept; what lies under a still opaque picture is not drawn; and while
// particles fly, what lies beneath them is kept aside (the underlay) and
// copied back, so a frame of sparks draws the sparks and what is above them.
#include <span>
#include <vector>

#include "platform/compose/compose_target.h"
#include "platform/render/draw_command.h"
#include "platform/render/pixel_rect.h"

namespace wumbly {

class Compositor {
 public:
  struct Frame {
    std::span<const DrawCommand> commands;  // painting order, canvas pixels
    Color background;
    PixelRect screen;  // the canvas: {0, 0, width, height}
    // Null: draw everything. Else only these rectangles (canvas pixels, say
    // from changedAreas), over what the target shows from the last frame.
    const std::vector<PixelRect>* areas = nullptr;
    // The commands are drawn scaled (the frame after a resize): what is
    // opaque where is not known, and no underlay is kept.
    bool scaled = false;
  };
  // Draws `frame` on `target`; returns the rectangles drawn, which are what
  // must reach the screen.
  std::vector<PixelRect> compose(const Frame& frame, ComposeTarget& target);

 private:
  // What the target's underlay shows: the commands beneath the first
  // particle batch, as last drawn into it.
  std::vector<DrawCommand> underlayHolds_;
  bool underlayKept_ = false;
};

}  // namespace wumbly
