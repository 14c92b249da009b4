#pragma once
// How a draw command's quad is baked and where the bake lands, for targets
// that copy baked pixels rather than scale, turn and tint on every frame.
#include <cstdint>

#include "platform/render/draw_command.h"
#include "platform/render/pixel_rect.h"
#include "platform/render/sprite_baker.h"

namespace wumbly {

// A colour channel of 0..1 as a byte.
std::uint8_t channelByte(float v);

// A plain upright rectangle is a fill, drawn without a bake.
bool isFill(const DrawCommand& cmd);

// Where a fill lands, in canvas pixels.
PixelRect fillPlace(const DrawCommand& cmd);

// Where a bake of w x h pixels lands, centred on its command, in canvas pixels.
PixelRect bakePlace(const DrawCommand& cmd, int w, int h);

// How a quad is baked. Quarter pixels and quarter degrees: a still scene
// reuses its bakes, and a moving one does not bake more often than it shows.
BakeRequest bakeRequest(const DrawCommand& cmd);

}  // namespace wumbly
