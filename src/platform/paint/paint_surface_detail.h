#pragma once
// The painting surface's own helpers, shared by the files that define
// PaintSurface: its pixels are packed RGBA words, its colours bytes.
#include <algorithm>
#include <cstdint>
#include <cstring>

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

// v (0..255) to the nearest whole number, halves up, as lround gives it but
// inline: a float plus a half is exact in double. Called for every pixel a
// stroke covers, where lround is a call each (and a slow one in WebAssembly).
inline std::uint8_t roundedByte(float v) {
  return std::uint8_t(int(double(v) + 0.5));
}

inline std::uint8_t clampByte(float v) {
  return roundedByte(std::clamp(v, 0.f, 255.f));
}

}  // namespace wumbly::paint_detail
