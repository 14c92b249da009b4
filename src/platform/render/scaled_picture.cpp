#include "platform/render/scaled_picture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/pixel_runs.h"
#include "platform/render/sprite_baker.h"

namespace wumbly {

namespace {

// Levels stop halving below this size: a quad smaller than it is a few
// pixels, sampled from a copy that is a few pixels too.
constexpr int kSmallestLevel = 8;
// Opaque parts of smaller quads are not worth a rectangle of their own.
constexpr int kOpaqueQuadPixels = 48 * 48;

Picture premultiplied(const Picture& src, int x0, int y0, int w, int h) {
  Picture out("scaled", w, h);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* s = src.pixel(x0, y0 + y);
    std::uint8_t* d = out.pixel(0, y);
    for (int x = 0; x < w; ++x, s += 4, d += 4) {
      for (int c = 0; c < 3; ++c) d[c] = std::uint8_t(div255(std::uint32_t(s[c]) * s[3]));
      d[3] = s[3];
    }
  }
  return out;
}

// Each pixel the average of the (up to) four beneath it.
Picture halved(const Picture& p) {
  Picture out("scaled", std::max(1, (p.width + 1) / 2), std::max(1, (p.height + 1) / 2));
  for (int y = 0; y < out.height; ++y) {
    const int y0 = std::min(2 * y, p.height - 1), y1 = std::min(2 * y + 1, p.height - 1);
    for (int x = 0; x < out.width; ++x) {
      const int x0 = std::min(2 * x, p.width - 1), x1 = std::min(2 * x + 1, p.width - 1);
      const std::uint8_t *a = p.pixel(x0, y0), *b = p.pixel(x1, y0), *c = p.pixel(x0, y1),
                         *d = p.pixel(x1, y1);
      std::uint8_t* o = out.pixel(x, y);
      for (int k = 0; k < 4; ++k) o[k] = std::uint8_t((a[k] + b[k] + c[k] + d[k] + 2) / 4);
    }
  }
  return out;
}

}  // namespace

ScaledPicture::ScaledPicture(const Picture& source) {
  const bool usable = source.width > 0 && source.height > 0 &&
                      source.rgba.size() >= std::size_t(source.width) * std::size_t(source.height) * 4;
  if (!usable) {
    // A plain colour: one white pixel, tinted as drawn.
    Picture white("scaled", 1, 1);
    std::fill(white.rgba.begin(), white.rgba.end(), std::uint8_t(255));
    levels_.push_back(std::move(white));
  } else {
    levels_.push_back(premultiplied(source, 0, 0, source.width, source.height));
    while (levels_.back().width > kSmallestLevel || levels_.back().height > kSmallestLevel) {
      Picture next = halved(levels_.back());
      if (next.width == levels_.back().width && next.height == levels_.back().height) break;
      levels_.push_back(std::move(next));
    }
  }
  opaque_.assign(levels_.size(), {});
  opaqueKnown_.assign(levels_.size(), false);
}

std::size_t ScaledPicture::bytes() const {
  std::size_t n = 0;
  for (const Picture& p : levels_) n += p.rgba.size();
  return n;
}

const Picture& ScaledPicture::level(const Quad& q, int& index, Part& part) const {
  const Picture& base = levels_.front();
  const bool whole = q.srcW <= 0 || q.srcH <= 0 || levels_.size() == 1;
  const int sx = whole ? 0 : std::clamp(q.srcX, 0, base.width - 1);
  const int sy = whole ? 0 : std::clamp(q.srcY, 0, base.height - 1);
  const int sw = whole ? base.width : std::clamp(q.srcW, 1, base.width - sx);
  const int sh = whole ? base.height : std::clamp(q.srcH, 1, base.height - sy);
  // The smallest level whose part is still at least as large as the quad on
  // both axes: each pixel then takes one bilinear sample from no more than
  // 2 x 2 of its pixels, which is enough not to sparkle.
  auto scaleOf = [&](int k, int axis) {
    const Picture& l = levels_[std::size_t(k)];
    return axis == 0 ? float(l.width) / float(base.width) : float(l.height) / float(base.height);
  };
  index = 0;
  while (index + 1 < int(levels_.size()) && float(sw) * scaleOf(index + 1, 0) >= q.w &&
         float(sh) * scaleOf(index + 1, 1) >= q.h)
    ++index;
  const Picture& l = levels_[std::size_t(index)];
  const float fx = scaleOf(index, 0), fy = scaleOf(index, 1);
  part.x0 = float(sx) * fx;
  part.y0 = float(sy) * fy;
  part.w = float(sw) * fx;
  part.h = float(sh) * fy;
  part.lo[0] = std::clamp(int(part.x0), 0, l.width - 1);
  part.lo[1] = std::clamp(int(part.y0), 0, l.height - 1);
  part.hi[0] = std::clamp(int(std::ceil(part.x0 + part.w)) - 1, part.lo[0], l.width - 1);
  part.hi[1] = std::clamp(int(std::ceil(part.y0 + part.h)) - 1, part.lo[1], l.height - 1);
  return l;
}

namespace {

// Blends bilinear samples of a premultiplied level onto 32-bit pixels,
// tinted through tables made once a draw.
struct Blender {
  std::uint8_t through[4][256];
  int ri, gi, bi, ai;
  bool alpha;

  Blender(const ScaledPicture::Quad& q, const TintedSprite::Target& t)
      : ri(t.rShift / 8), gi(t.gShift / 8), bi(t.bShift / 8), ai(t.aShift / 8), alpha(t.aShift >= 0) {
    // A premultiplied channel c becomes c * tint * a / 255^2; the alpha a / 255.
    const std::uint32_t m[3] = {std::uint32_t(q.r) * q.a, std::uint32_t(q.g) * q.a, std::uint32_t(q.b) * q.a};
    for (std::uint32_t v = 0; v < 256; ++v) {
      for (int c = 0; c < 3; ++c) through[c][v] = std::uint8_t((v * m[c] + 32512) / 65025);
      through[3][v] = std::uint8_t(div255(v * q.a));
    }
  }

  // The sample between a, b (one row) and c, e (the next), weighted by the
  // fractions wu and wv (0..255), over d.
  [[gnu::always_inline]] inline void blend(std::uint8_t* d, const std::uint8_t* a, const std::uint8_t* b,
                                           const std::uint8_t* c, const std::uint8_t* e, std::uint32_t wu,
                                           std::uint32_t wv) const {
    const std::uint32_t w00 = (256 - wu) * (256 - wv), w10 = wu * (256 - wv), w01 = (256 - wu) * wv,
                        w11 = wu * wv;
    const std::uint32_t sa = through[3][(a[3] * w00 + b[3] * w10 + c[3] * w01 + e[3] * w11 + 32768) >> 16];
    if (sa == 0) return;
    const std::uint32_t sr = through[0][(a[0] * w00 + b[0] * w10 + c[0] * w01 + e[0] * w11 + 32768) >> 16];
    const std::uint32_t sg = through[1][(a[1] * w00 + b[1] * w10 + c[1] * w01 + e[1] * w11 + 32768) >> 16];
    const std::uint32_t sb = through[2][(a[2] * w00 + b[2] * w10 + c[2] * w01 + e[2] * w11 + 32768) >> 16];
    if (sa == 255) {
      d[ri] = std::uint8_t(sr);
      d[gi] = std::uint8_t(sg);
      d[bi] = std::uint8_t(sb);
      if (alpha) d[ai] = 255;
      return;
    }
    // A channel is at most its sample's alpha, but the tables round each on
    // its own: kept from passing 255.
    const std::uint32_t keep = 255 - sa;
    d[ri] = std::uint8_t(std::min<std::uint32_t>(255, sr + div255(d[ri] * keep)));
    d[gi] = std::uint8_t(std::min<std::uint32_t>(255, sg + div255(d[gi] * keep)));
    d[bi] = std::uint8_t(std::min<std::uint32_t>(255, sb + div255(d[bi] * keep)));
    if (alpha) d[ai] = std::uint8_t(sa + div255(d[ai] * keep));
  }
};

struct AxisTap {
  bool inside;
  int i, j;
  std::uint32_t w;
};

// Where pixels [from, to) along one axis sample a level: the quad's half
// length `half` around `centre`, `scale` level pixels a pixel from `start`,
// reversed when `sign` is negative, within level pixels [lo, hi].
std::vector<AxisTap> axisTaps(int from, int to, float centre, float half, float scale, float start, int lo,
                              int hi, float sign) {
  std::vector<AxisTap> t(std::size_t(std::max(0, to - from)));
  for (int k = from; k < to; ++k) {
    const float v = sign * (k + 0.5f - centre);
    AxisTap& tap = t[std::size_t(k - from)];
    tap.inside = !(v < -half || v >= half);
    const int f = std::clamp(int((start + (v + half) * scale - 0.5f) * 65536.f), lo << 16, hi << 16);
    tap.i = f >> 16;
    tap.j = std::min(tap.i + 1, hi);
    tap.w = std::uint32_t(f >> 8) & 255;
  }
  return t;
}

}  // namespace

void ScaledPicture::draw(TintedSprite::Target& t, const Quad& q) const {
  if (q.a == 0 || !t.pixels || !(q.w > 0) || !(q.h > 0)) return;
  int index = 0;
  Part part{};
  const Picture& src = level(q, index, part);
  const float rad = q.angle * 3.14159265358979f / 180.f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const float hw = q.w / 2, hh = q.h / 2;
  const float bw = std::fabs(q.w * cs) + std::fabs(q.h * sn), bh = std::fabs(q.w * sn) + std::fabs(q.h * cs);
  const int x0 = std::max(int(std::floor(q.cx - bw / 2)), t.clipX);
  const int y0 = std::max(int(std::floor(q.cy - bh / 2)), t.clipY);
  const int x1 = std::min(int(std::ceil(q.cx + bw / 2)), t.clipX + t.clipW);
  const int y1 = std::min(int(std::ceil(q.cy + bh / 2)), t.clipY + t.clipH);
  if (x0 >= x1 || y0 >= y1) return;
  const Blender blender(q, t);
  // Quad axes to level pixels.
  const float toU = part.w / q.w, toV = part.h / q.h;
  const float vSign = q.flip ? -1.f : 1.f;
  const std::uint8_t* pixels = src.rgba.data();
  const std::size_t stride = std::size_t(src.width) * 4;
  auto row = [&](int py) { return t.pixels + std::size_t(py) * std::size_t(t.pitch) + std::size_t(x0) * 4; };
  if (std::fabs(q.angle) < 1e-3f) {
    // Upright: where each column and row samples is worked out once.
    const std::vector<AxisTap> cols = axisTaps(x0, x1, q.cx, hw, toU, part.x0, part.lo[0], part.hi[0], 1.f);
    const std::vector<AxisTap> rows = axisTaps(y0, y1, q.cy, hh, toV, part.y0, part.lo[1], part.hi[1], vSign);
    for (int py = y0; py < y1; ++py) {
      const AxisTap& ry = rows[std::size_t(py - y0)];
      if (!ry.inside) continue;
      const std::uint8_t* top = pixels + std::size_t(ry.i) * stride;
      const std::uint8_t* bottom = pixels + std::size_t(ry.j) * stride;
      std::uint8_t* d = row(py);
      for (int px = x0; px < x1; ++px, d += 4) {
        const AxisTap& cx = cols[std::size_t(px - x0)];
        if (!cx.inside) continue;
        const std::size_t i = std::size_t(cx.i) * 4, j = std::size_t(cx.j) * 4;
        blender.blend(d, top + i, top + j, bottom + i, bottom + j, cx.w, ry.w);
      }
    }
    return;
  }
  // Turned: level coordinates step by a constant along a row, in 16.16
  // fixed point; a pixel is inside while both lie within the level.
  const double su = double(cs) * toU * 65536.0, sv = double(-sn) * vSign * toV * 65536.0;
  const std::int64_t du = std::llround(su), dv = std::llround(sv);
  // Inside the quad is inside its part: [0, part size) from the part's corner.
  const std::int64_t limU = std::llround(double(part.w) * 65536.0),
                     limV = std::llround(double(part.h) * 65536.0);
  const std::int64_t startU = std::llround(double(part.x0) * 65536.0),
                     startV = std::llround(double(part.y0) * 65536.0);
  const int minU = part.lo[0] << 16, maxU = part.hi[0] << 16, minV = part.lo[1] << 16,
            maxV = part.hi[1] << 16;
  // Each row steps from the quad's own left edge, not the clip's, so a
  // pixel samples the same whatever area it is drawn in.
  const int left = int(std::floor(q.cx - bw / 2));
  for (int py = y0; py < y1; ++py) {
    const float dx = left + 0.5f - q.cx, dy = py + 0.5f - q.cy;
    const float u = dx * cs + dy * sn, v = vSign * (-dx * sn + dy * cs);
    // Level coordinates of the pixel's centre (not less half a pixel yet).
    std::int64_t fu = std::llround(double(u + hw) * toU * 65536.0) + du * (x0 - left);
    std::int64_t fv = std::llround(double(v + hh) * toV * 65536.0) + dv * (x0 - left);
    std::uint8_t* d = row(py);
    for (int px = x0; px < x1; ++px, d += 4, fu += du, fv += dv) {
      if (fu < 0 || fu >= limU || fv < 0 || fv >= limV) continue;
      const int cu = std::clamp(int(startU + fu - 32768), minU, maxU);
      const int cv = std::clamp(int(startV + fv - 32768), minV, maxV);
      const int iu = cu >> 16, iv = cv >> 16;
      const int ju = std::min(iu + 1, part.hi[0]), jv = std::min(iv + 1, part.hi[1]);
      const std::uint8_t* top = pixels + std::size_t(iv) * stride;
      const std::uint8_t* bottom = pixels + std::size_t(jv) * stride;
      blender.blend(d, top + std::size_t(iu) * 4, top + std::size_t(ju) * 4, bottom + std::size_t(iu) * 4,
                    bottom + std::size_t(ju) * 4, std::uint32_t(cu >> 8) & 255, std::uint32_t(cv >> 8) & 255);
    }
  }
}

std::array<int, 4> ScaledPicture::opaqueInside(const Quad& q) const {
  // Faded, it hides nothing; turned, its opaque part is no upright box.
  if (q.a != 255 || std::fabs(q.angle) >= 1e-3f || q.w * q.h < float(kOpaqueQuadPixels)) return {};
  int index = 0;
  Part part{};
  const Picture& src = level(q, index, part);
  if (!opaqueKnown_[std::size_t(index)]) {
    opaque_[std::size_t(index)] = largestOpaqueRect(src);
    opaqueKnown_[std::size_t(index)] = true;
  }
  // The level's opaque part, within the part the quad shows, from its corner.
  const std::array<int, 4> whole = opaque_[std::size_t(index)];
  const float ox0 = std::max(float(whole[0]), part.x0) - part.x0;
  const float oy0 = std::max(float(whole[1]), part.y0) - part.y0;
  const float ox1 = std::min(float(whole[0] + whole[2]), part.x0 + part.w) - part.x0;
  const float oy1 = std::min(float(whole[1] + whole[3]), part.y0 + part.h) - part.y0;
  if (ox1 - ox0 < 2 || oy1 - oy0 < 2) return {};
  // A pixel is opaque when both its bilinear taps on each axis are: its
  // centre lies half a level pixel inside the part. Mirrored, the part's
  // rows run from the bottom.
  const float su = q.w / part.w, sv = q.h / part.h;
  const float left = q.cx - q.w / 2, top = q.cy - q.h / 2;
  const float oy = q.flip ? part.h - oy1 : oy0, oh = oy1 - oy0;
  const int x0 = int(std::ceil(left + (ox0 + 0.5f) * su - 0.5f)) + 1;
  const int x1 = int(std::floor(left + (ox1 - 0.5f) * su - 0.5f)) - 1;
  const int y0 = int(std::ceil(top + (oy + 0.5f) * sv - 0.5f)) + 1;
  const int y1 = int(std::floor(top + (oy + oh - 0.5f) * sv - 0.5f)) - 1;
  if (x1 < x0 || y1 < y0) return {};
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace wumbly
