#pragma once
// Where one frame paints differently from the last, so that a target that
// keeps its pixels redraws only there: the boxes of what came, went or
// changed, matched in painting order and joined into a few rectangles.
#include <functional>
#include <span>
#include <vector>

#include "platform/render/draw_command.h"
#include "platform/render/pixel_rect.h"

namespace wumbly {

class DrawList;

// The pixels a command may touch: its turned quad's or its triangles' box,
// grown by a pixel or two for the renderer's rounding.
PixelRect commandBounds(const DrawCommand& cmd);

// What a command is known to paint wholly opaque, in canvas pixels; empty
// when not known.
using OpaqueInside = std::function<PixelRect(const DrawCommand&)>;

// Where `list` paints differently from the one built before it, in canvas
// pixels (within `screen`): the places of every command that appeared, went
// or changed, matched in painting order, so that redrawing just these
// rectangles over the last frame gives the whole new frame. The whole screen
// when the background changed or there is no last frame; empty when the
// lists are the same. Given `opaque`, what an unchanged opaque picture hides
// of changes beneath it is left out: the hills scrolling behind a still pipe.
std::vector<PixelRect> changedAreas(const DrawList& list, PixelRect screen, const OpaqueInside& opaque = {});
// The same for any two lists over one background.
std::vector<PixelRect> changedAreasBetween(std::span<const DrawCommand> before,
                                           std::span<const DrawCommand> now, PixelRect screen,
                                           const OpaqueInside& opaque = {});

}  // namespace wumbly
