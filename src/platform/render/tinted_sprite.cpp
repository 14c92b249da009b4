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
  // A channel of the source, tinted and faded: c * tint * a / 255^2; the
  // alpha is a / 255 of its own.
  const std::uint32_t mr = std::uint32_t(r) * a, mg = std::uint32_t(g) * a, mb = std::uint32_t(b) * a;
  const int y0 = std::max(y, t.clipY), y1 = std::min(y + h_, t.clipY + t.clipH);
  for (int py = y0; py < y1; ++py) {
    const int row = py - y;
    const int x0 = std::max(x + from_[row], t.clipX), x1 = std::min(x + to_[row], t.clipX + t.clipW);
    const std::uint8_t* s = &rgba_[(std::size_t(row) * w_ + std::size_t(x0 - x)) * 4];
    auto* d = reinterpret_cast<std::uint32_t*>(t.pixels + std::size_t(py) * t.pitch) + x0;
    for (int px = x0; px < x1; ++px, s += 4, ++d) {
      const std::uint32_t sa = div255(std::uint32_t(s[3]) * a);
      if (sa == 0) continue;
      const std::uint32_t keep = 255 - sa, dst = *d;
      auto mix = [&](std::uint32_t src, int shift) {
        return std::min<std::uint32_t>(src + div255(((dst >> shift) & 0xff) * keep), 255) << shift;
      };
      auto tint = [](std::uint32_t c, std::uint32_t m) { return (c * m + 32512) / 65025; };
      std::uint32_t out =
          mix(tint(s[0], mr), t.rShift) | mix(tint(s[1], mg), t.gShift) | mix(tint(s[2], mb), t.bShift);
      if (t.aShift >= 0)
        out |= mix(sa, t.aShift);
      else
        out |= dst & ~((0xffu << t.rShift) | (0xffu << t.gShift) | (0xffu << t.bShift));
      *d = out;
    }
  }
}

}  // namespace wumbly
