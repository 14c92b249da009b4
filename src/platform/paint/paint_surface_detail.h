#pragma once
// The painting surface's own helpers, shared by the files that define
// PaintSurface: its pixels are packed RGBA words, its colours bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/core/math.h"
#include "platform/paint/paint_surface.h"

namespace wumbly::paint_detail {

static_assert(sizeof(Rgba8) == 4);

inline std::uint32_t pack(Rgba8 c) {
  std::uint32_t v;
  std::memcpy(&v, &c, 4);
  return v;
}

inline Rgba8 unpack(std::uint32_t v) {
  std::uint8_t b[4];
  std::memcpy(b, &v, 4);
  return {b[0], b[1], b[2], b[3]};
}

inline std::uint8_t clampByte(float v) {
  return roundedByte(std::clamp(v, 0.f, 255.f));
}

}  // namespace wumbly::paint_detail
