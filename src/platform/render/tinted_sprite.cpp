/*
 * Premultiplies a picture once, then blends it onto 32-bit pixels through lookup tables for the
 * current tint. The constructor also notes each row's span of visible pixels, which drawing
 * intersects with the clip rectangle. The tables live in the target and are rebuilt when the tint
 * changes, so drawing writes to the target's private state as well as its pixels.
 */
#include "platform/render/tinted_sprite.h"

#include <algorithm>

namespace wumbly {

namespace {

// x / 255, rounded, for x up to 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

}  // namespace

TintedSprite::TintedSprite(const Picture& straight)
    : w_(straight.width), h_(straight.height), rgba_(std::size_t(w_) * h_ * 4), from_(h_), to_(h_) {
  for (int y = 0; y < h_; ++y) {
    // A fully clear row keeps from = width and to = 0, an empty span that draw's inner loop never
    // enters.
    from_[y] = w_;
    to_[y] = 0;
    for (int x = 0; x < w_; ++x) {
      const std::uint8_t* s = straight.pixel(x, y);
      std::uint8_t* d = &rgba_[(std::size_t(y) * w_ + x) * 4];
      for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(div255(std::uint32_t(s[c]) * s[3]));
      d[3] = s[3];
      if (s[3] != 0) {
        from_[y] = std::min(from_[y], x);
        to_[y] = x + 1;
      }
    }
  }
}

void TintedSprite::draw(Target& t, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                        std::uint8_t a) const {
  if (a == 0 || !t.pixels) return;
  const std::uint32_t tint =
      std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 | std::uint32_t(a) << 24;
  if (!t.tinted_ || t.tint_ != tint) {
    // A premultiplied channel c becomes c * tint * a / 255^2; the alpha
    // becomes alpha * a / 255. A channel never exceeds its pixel's alpha,
    // so neither does it tinted, and a blend never passes 255.
    const std::uint32_t m[3] = {std::uint32_t(r) * a, std::uint32_t(g) * a, std::uint32_t(b) * a};
    for (std::uint32_t v = 0; v < 256; ++v) {
      // 65025 is 255 squared and 32512 rounds to nearest: v = 255 with r = 128 and a = 255 gives
      // 128.
      for (int c = 0; c < 3; ++c) t.through_[c][v] = std::uint8_t((v * m[c] + 32512) / 65025);
      t.through_[3][v] = std::uint8_t(div255(v * a));
    }
    t.tint_ = tint;
    t.tinted_ = true;
  }
  const std::uint8_t *tr = t.through_[0], *tg = t.through_[1], *tb = t.through_[2], *ta = t.through_[3];
  // Bytes of a little-endian 32-bit pixel.
  const int ri = t.rShift / 8, gi = t.gShift / 8, bi = t.bShift / 8, ai = t.aShift / 8;
  // With aShift at -1 the division above gives ai = 0, a colour byte, so ai may be used only when
  // this is true.
  const bool alpha = t.aShift >= 0;
  const int y0 = std::max(y, t.clipY), y1 = std::min(y + h_, t.clipY + t.clipH);
  for (int py = y0; py < y1; ++py) {
    const int row = py - y;
    const int x0 = std::max(x + from_[row], t.clipX), x1 = std::min(x + to_[row], t.clipX + t.clipW);
    const std::uint8_t* s = &rgba_[(std::size_t(row) * w_ + std::size_t(x0 - x)) * 4];
    std::uint8_t* d = t.pixels + std::size_t(py) * t.pitch + std::size_t(x0) * 4;
    for (int px = x0; px < x1; ++px, s += 4, d += 4) {
      const std::uint32_t sa = ta[s[3]];
      if (sa == 0) continue;
      // Reached only when both the pixel's alpha and a are 255, so nothing underneath shows and a
      // plain store is enough.
      if (sa == 255) {
        d[ri] = tr[s[0]];
        d[gi] = tg[s[1]];
        d[bi] = tb[s[2]];
        if (alpha) d[ai] = 255;
        continue;
      }
      const std::uint32_t keep = 255 - sa;
      // The source is already premultiplied, so only the destination is scaled: 100 over 200 with
      // sa = 128 gives 100 + 100 = 200.
      d[ri] = std::uint8_t(tr[s[0]] + div255(d[ri] * keep));
      d[gi] = std::uint8_t(tg[s[1]] + div255(d[gi] * keep));
      d[bi] = std::uint8_t(tb[s[2]] + div255(d[bi] * keep));
      if (alpha) d[ai] = std::uint8_t(sa + div255(d[ai] * keep));
    }
  }
}

}  // namespace wumbly
