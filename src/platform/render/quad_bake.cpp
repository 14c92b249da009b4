/*
 * Turns a draw command into whole-pixel rectangles and a bake request, rounding sizes, angles and
 * colours so that nearly equal commands can yield equal requests.
 */
#include "platform/render/quad_bake.h"

#include <algorithm>
#include <cmath>

namespace wumbly {

std::uint8_t channelByte(float v) {
  return std::uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255));
}

bool isFill(const DrawCommand& cmd) {
  return !cmd.picture && cmd.angle == 0;
}

PixelRect fillPlace(const DrawCommand& cmd) {
  return {int(std::lround(cmd.centre.x - cmd.size.x / 2)), int(std::lround(cmd.centre.y - cmd.size.y / 2)),
          int(std::lround(cmd.size.x)), int(std::lround(cmd.size.y))};
}

PixelRect bakePlace(const DrawCommand& cmd, int w, int h) {
  return {int(std::lround(cmd.centre.x - w / 2.f)), int(std::lround(cmd.centre.y - h / 2.f)), w, h};
}

BakeRequest bakeRequest(const DrawCommand& cmd) {
  // A width of 10.1 becomes 10 and 10.2 becomes 10.25, so small drifts can still ask for the same
  // bake.
  auto quarter = [](float v) { return std::round(v * 4) / 4; };
  BakeRequest req;
  if (cmd.picture) {
    req.srcX = int(std::lround(cmd.srcX));
    req.srcY = int(std::lround(cmd.srcY));
    // A source part narrower than half a pixel would round to 0, so at least one pixel is taken.
    req.srcW = std::max(1, int(std::lround(cmd.srcW)));
    req.srcH = std::max(1, int(std::lround(cmd.srcH)));
  }
  req.width = quarter(cmd.size.x);
  req.height = quarter(cmd.size.y);
  req.angle = quarter(cmd.angle);
  req.flip = cmd.flip;
  req.r = channelByte(cmd.color.r);
  req.g = channelByte(cmd.color.g);
  req.b = channelByte(cmd.color.b);
  req.a = channelByte(cmd.color.a);
  return req;
}

}  // namespace wumbly
