/*
 * Premultiplies a picture once, then draws it with table lookups in place of tint arithmetic for
 * each pixel. The constructor also records each row's visible span, which draw intersects with the
 * clip rectangle. The tables live in the Target, so sprites drawn on the same one share them, and
 * a Target has to be kept between draws to profit from them.
 */
#include "platform/render/tinted_sprite.h"

#include <algorithm>
#include <cstring>

#include "platform/render/pixel_runs.h"

namespace wumbly {

// The buffer sizes read w_ and h_, which therefore must stay declared before the vectors.
TintedSprite::TintedSprite(const Picture& straight)
    : w_(straight.width), h_(straight.height), rgba_(std::size_t(w_) * h_ * 4), from_(h_), to_(h_) {
  for (int y = 0; y < h_; ++y) {
    // A wholly clear row keeps this inverted span, so draw has no pixels to visit in it.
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

const TintedSprite::Target::Tint& TintedSprite::Target::tinted(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                                               std::uint8_t a) {
  const std::uint32_t tint =
      std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16 | std::uint32_t(a) << 24;
  const int kept = std::min(tintsMade_, kTintsKept);
  for (int i = 0; i < kept; ++i)
    if (tints_[i].tint == tint) return tints_[i];
  // The oldest gives way.
  Tint& t = tints_[tintsMade_++ % kTintsKept];
  // Going from 16 back to 8 leaves the next slot at 0 and all slots searchable, and the counter
  // can never overflow.
  if (tintsMade_ >= 2 * kTintsKept) tintsMade_ -= kTintsKept;
  t.tint = tint;
  // A premultiplied channel c becomes c * tint * a / 255^2; the alpha
  // becomes alpha * a / 255. A channel never exceeds its pixel's alpha,
  // so neither does it tinted, and a blend never passes 255.
  const std::uint32_t m[3] = {std::uint32_t(r) * a, std::uint32_t(g) * a, std::uint32_t(b) * a};
  for (std::uint32_t v = 0; v < 256; ++v) {
    for (int c = 0; c < 3; ++c) t.through[c][v] = std::uint8_t((v * m[c] + 32512) / 65025);
    t.through[3][v] = std::uint8_t(div255(v * a));
  }
  return t;
}

void TintedSprite::draw(Target& t, int x, int y, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                        std::uint8_t a) const {
  if (a == 0 || !t.pixels) return;
  const Target::Tint& tint = t.tinted(r, g, b, a);
  const std::uint8_t *tr = tint.through[0], *tg = tint.through[1], *tb = tint.through[2],
                     *ta = tint.through[3];
  // Byte shifts 0, 8, 16 and 24 add up to 48, so what the three colours leave of 48 is the spare
  // byte's shift: 24 for 16, 8 and 0.
  const int rs = t.rShift, gs = t.gShift, bs = t.bShift;
  const bool alpha = t.aShift >= 0;
  // A target without alpha keeps its pad byte as it was.
  const std::uint32_t mine = alpha ? ~0u : ~(0xffu << (48 - rs - gs - bs));
  const int as = alpha ? t.aShift : 0;
  const int y0 = std::max(y, t.clipY), y1 = std::min(y + h_, t.clipY + t.clipH);
  for (int py = y0; py < y1; ++py) {
    const int row = py - y;
    const int x0 = std::max(x + from_[row], t.clipX), x1 = std::min(x + to_[row], t.clipX + t.clipW);
    const std::uint8_t* s = &rgba_[(std::size_t(row) * w_ + std::size_t(x0 - x)) * 4];
    std::uint8_t* d = t.pixels + std::size_t(py) * t.pitch + std::size_t(x0) * 4;
    for (int px = x0; px < x1; ++px, s += 4, d += 4) {
      const std::uint32_t sa = ta[s[3]];
      if (sa == 0) continue;
      std::uint32_t out = std::uint32_t(tr[s[0]]) << rs | std::uint32_t(tg[s[1]]) << gs |
                          std::uint32_t(tb[s[2]]) << bs | (alpha ? sa << as : 0);
      std::uint32_t was;
      std::memcpy(&was, d, 4);
      if (sa != 255) {
        // Two channels a multiply, each (c * keep) / 255 rounded as div255.
        const std::uint32_t keep = 255 - sa;
        // Each channel has a 16-bit lane, and 255 * 254 + 128 still fits in it. For a channel of
        // 200 and a keep of 127: 25528, plus its high byte 99, is 25627, whose high byte is 100.
        std::uint32_t rb = (was & 0x00ff00ffu) * keep + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        std::uint32_t ag = ((was >> 8) & 0x00ff00ffu) * keep + 0x00800080u;
        ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
        out += rb | ag;
      }
      // The blend may have scaled the spare byte along with the rest, so its old value comes back
      // from `was`.
      out = (out & mine) | (was & ~mine);
      std::memcpy(d, &out, 4);
    }
  }
}

}  // namespace wumbly
