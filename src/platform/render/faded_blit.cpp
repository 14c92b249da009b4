/*
 * Tints, fades and blends in one pass: four 256-entry tables, filled once per call, turn each
 * source byte into its scaled value, and the clipped rows are then looked up and blended.
 */
#include "platform/render/faded_blit.h"

#include "platform/render/pixel_runs.h"

namespace wumbly {

void drawFaded(const std::uint32_t* pixels, std::size_t pitch, int w, int h, bool opaque,
               std::uint32_t* target, std::size_t targetPitch, int x, int y, const PixelRect& clip,
               int rShift, int gShift, int bShift, std::uint8_t r, std::uint8_t g, std::uint8_t b,
               std::uint8_t a) {
  if (a == 0) return;
  // Each byte of a pixel through its channel's tint, and the alpha through the fade.
  std::uint8_t through[4][256];
  const int shifts[3] = {rShift, gShift, bShift};
  const std::uint8_t tint[3] = {r, g, b};
  int byteOf[3];
  // The shifts must be 0, 8 and 16 in some order, since index 3 belongs to alpha; a red shift of
  // 16 puts red's table at index 2, read with p >> 16.
  for (int c = 0; c < 3; ++c) byteOf[c] = shifts[c] / 8;
  for (std::uint32_t v = 0; v < 256; ++v) {
    for (int c = 0; c < 3; ++c) through[byteOf[c]][v] = std::uint8_t(div255(v * tint[c]));
    through[3][v] = std::uint8_t(div255(v * a));
  }
  const PixelRect at = PixelRect{x, y, w, h}.clippedTo(clip);
  for (int py = at.y; py < at.y + at.h; ++py) {
    const std::uint32_t* src = pixels + std::size_t(py - y) * pitch + (at.x - x);
    std::uint32_t* dst = target + std::size_t(py) * targetPitch + at.x;
    for (int i = 0; i < at.w; ++i) {
      const std::uint32_t p = src[i];
      const std::uint32_t alpha = through[3][opaque ? 255 : p >> 24];
      if (alpha == 0) continue;
      const std::uint32_t s = alpha << 24 | std::uint32_t(through[2][p >> 16 & 0xff]) << 16 |
                              std::uint32_t(through[1][p >> 8 & 0xff]) << 8 | through[0][p & 0xff];
      // blendOver's shift by 8 falls short at full alpha (255 over 0 gives 254), so an opaque
      // result is stored directly.
      dst[i] = alpha == 255 ? s : blendOver(s, dst[i]);
    }
  }
}

}  // namespace wumbly
