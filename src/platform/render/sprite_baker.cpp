#include "platform/render/sprite_baker.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace wumbly {

namespace {

struct Premul {
  float r = 0, g = 0, b = 0, a = 0;
};

// A tinted premultiplied sample back to straight alpha, as pictures are kept;
// a sample the tint leaves clear leaves the pixel as it was.
void writeStraight(const Premul& c, const float (&tint)[4], std::uint8_t* o) {
  const float a = c.a * tint[3];
  if (a <= 0) return;
  o[0] = roundedByte(std::clamp(c.r / c.a * tint[0], 0.f, 1.f) * 255);
  o[1] = roundedByte(std::clamp(c.g / c.a * tint[1], 0.f, 1.f) * 255);
  o[2] = roundedByte(std::clamp(c.b / c.a * tint[2], 0.f, 1.f) * 255);
  o[3] = roundedByte(std::clamp(a, 0.f, 1.f) * 255);
}

// One source pixel, alpha-premultiplied so that blending across an edge does
// not bleed the colour of transparent pixels into the picture.
Premul texel(const Picture& p, int x, int y) {
  const std::uint8_t* px = p.pixel(x, y);
  const float a = px[3] / 255.f;
  return {px[0] / 255.f * a, px[1] / 255.f * a, px[2] / 255.f * a, a};
}

// Bilinear sample at (x, y) in source pixels, clamped to the source part.
Premul bilinear(const Picture& p, float x, float y, int x0, int y0, int x1, int y1) {
  x = std::clamp(x - 0.5f, float(x0), float(x1 - 1));
  y = std::clamp(y - 0.5f, float(y0), float(y1 - 1));
  const int ix = int(x), iy = int(y);
  const int jx = std::min(ix + 1, x1 - 1), jy = std::min(iy + 1, y1 - 1);
  const float fx = x - ix, fy = y - iy;
  const Premul a = texel(p, ix, iy), b = texel(p, jx, iy), c = texel(p, ix, jy), d = texel(p, jx, jy);
  auto mix = [&](float va, float vb, float vc, float vd) {
    return (va * (1 - fx) + vb * fx) * (1 - fy) + (vc * (1 - fx) + vd * fx) * fy;
  };
  return {mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), mix(a.a, b.a, c.a, d.a)};
}

std::uint8_t byte(float v) {
  return std::uint8_t(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

// Upright and unmirrored at no more than half size: one bilinear sample per
// pixel from tables worked out once per row and column. Most of what a
// screen shows is drawn this way, the first frame's bakes above all.
struct Tap {
  int i, j;
  float f;
};

// Tap k of the n a bake's row or column takes: where in the source's [lo, hi)
// the quad of `size` pixels, centred in the bake, reads.
Tap tapAt(int k, int n, float size, int lo, int hi) {
  const float offset = (float(n) - size) / 2;  // the quad centred in the bake
  float v = lo + (k + 0.5f - offset) / size * float(hi - lo) - 0.5f;
  v = std::clamp(v, float(lo), float(hi - 1));
  const int i = int(v);
  return {i, std::min(i + 1, hi - 1), v - float(i)};
}

// Taps from..to-1 of the n (all of them unless told).
std::vector<Tap> taps(int n, float size, int lo, int hi, int from = 0, int to = -1) {
  if (to < 0) to = n;
  std::vector<Tap> t(static_cast<std::size_t>(std::max(0, to - from)));
  for (int k = from; k < to; ++k) t[std::size_t(k - from)] = tapAt(k, n, size, lo, hi);
  return t;
}

// The bake's pixels in columns [px0, px1) and rows [py0, py1), into `pixels`
// (`pitch` bytes a row, its first pixel the window's top-left one); `cols`
// and `rows` hold the taps from px0 and py0 on.
void bakeUprightWindow(const Picture& src, const BakeRequest& s, const std::vector<Tap>& cols,
                       const std::vector<Tap>& rows, int px0, int py0, int px1, int py1, std::uint8_t* pixels,
                       std::size_t pitch) {
  const float tint[4] = {s.r / 255.f, s.g / 255.f, s.b / 255.f, s.a / 255.f};
  // Four equal samples, untinted, blend back to that very pixel (the sums'
  // rounding is far below the half a step that would change a byte), so it
  // is copied: most of a painted page is paper or solid paint.
  const bool untinted = s.r == 255 && s.g == 255 && s.b == 255 && s.a == 255;
  for (int py = py0; py < py1; ++py) {
    const Tap& ry = rows[std::size_t(py - py0)];
    const std::uint8_t* rowA = src.pixel(0, ry.i);
    const std::uint8_t* rowB = src.pixel(0, ry.j);
    std::uint8_t* o = pixels + std::size_t(py - py0) * pitch;
    for (int px = px0; px < px1; ++px, o += 4) {
      const Tap& cx = cols[std::size_t(px - px0)];
      const std::uint8_t* t[4] = {rowA + cx.i * 4, rowA + cx.j * 4, rowB + cx.i * 4, rowB + cx.j * 4};
      if (untinted && std::memcmp(t[0], t[1], 4) == 0 && std::memcmp(t[0], t[2], 4) == 0 &&
          std::memcmp(t[0], t[3], 4) == 0) {
        if (t[0][3] == 0)
          o[0] = o[1] = o[2] = o[3] = 0;
        else
          std::memcpy(o, t[0], 4);
        continue;
      }
      const float w[4] = {(1 - cx.f) * (1 - ry.f), cx.f * (1 - ry.f), (1 - cx.f) * ry.f, cx.f * ry.f};
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < 4; ++k) {
        const float wa = w[k] * t[k][3];
        r += t[k][0] * wa;
        g += t[k][1] * wa;
        b += t[k][2] * wa;
        a += wa;
      }
      if (a <= 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      o[0] = byte(r / a / 255.f * tint[0]);
      o[1] = byte(g / a / 255.f * tint[1]);
      o[2] = byte(b / a / 255.f * tint[2]);
      o[3] = byte(a / 255.f * tint[3]);
    }
  }
}

void bakeUpright(const Picture& src, const BakeRequest& s, int x0, int y0, int x1, int y1, Picture& out) {
  const std::vector<Tap> cols = taps(out.width, s.width, x0, x1), rows = taps(out.height, s.height, y0, y1);
  bakeUprightWindow(src, s, cols, rows, 0, 0, out.width, out.height, out.rgba.data(),
                    std::size_t(out.width) * 4);
}

// The first and one past the last of the n taps that read a source index in
// [c0, c1). Taps only move right (i, and j = i + 1 but for the last, never
// fall), so those that do are one run: from the first whose j reaches c0 to
// the first whose i reaches c1. Found by halving, not by working out every
// tap: a stroke's frame asks this of a canvas as wide as the window.
std::pair<int, int> tapsReading(int n, float size, int lo, int hi, int c0, int c1) {
  auto firstWhere = [&](auto reaches) {
    int a = 0, b = n;
    while (a < b) {
      const int m = a + (b - a) / 2;
      if (reaches(tapAt(m, n, size, lo, hi)))
        b = m;
      else
        a = m + 1;
    }
    return a;
  };
  const int first = firstWhere([c0](const Tap& t) { return t.j >= c0; });
  const int last = firstWhere([c1](const Tap& t) { return t.i >= c1; });
  if (c0 >= c1 || first >= last) return {n, 0};
  return {first, last};
}

struct SourcePart {
  int x0, y0, x1, y1;
  float ratio;
};

SourcePart sourcePart(const Picture* src, const BakeRequest& s) {
  const bool textured = src && src->width > 0 && s.srcW > 0 && s.srcH > 0;
  SourcePart p;
  p.x0 = textured ? std::clamp(s.srcX, 0, src->width - 1) : 0;
  p.y0 = textured ? std::clamp(s.srcY, 0, src->height - 1) : 0;
  p.x1 = textured ? std::clamp(s.srcX + s.srcW, p.x0 + 1, src->width) : 1;
  p.y1 = textured ? std::clamp(s.srcY + s.srcH, p.y0 + 1, src->height) : 1;
  // Shrinking a lot: average a few samples per pixel so fine detail does not
  // sparkle into noise.
  p.ratio = textured ? std::max(float(p.x1 - p.x0) / s.width, float(p.y1 - p.y0) / s.height) : 1.f;
  return p;
}

// Upright and shrunk more than twice: the general path's few samples a
// pixel, with the same arithmetic in the same order, but its sample places
// worked out once per row and column (upright, they do not depend on each
// other) and every source pixel premultiplied once a row rather than once
// for each of the many samples that read it. A mole rising from its hole
// bakes anew every frame; this is what keeps that cheap.
struct ShrunkTap {
  bool inside = false;
  int i = 0, j = 0;
  float f = 0;
};

// The `taps` samples of each of n pixels along one axis of a quad `size`
// long (`half` its half) centred in the bake, reading source indices [lo, hi).
std::vector<ShrunkTap> shrunkTaps(int n, float half, float size, int lo, int hi, int taps) {
  const float centre = n / 2.f;
  std::vector<ShrunkTap> t(std::size_t(n) * std::size_t(taps));
  for (int k = 0; k < n; ++k)
    for (int tap = 0; tap < taps; ++tap) {
      const float d = k + (tap + 0.5f) / taps - centre;
      ShrunkTap& sm = t[std::size_t(k) * std::size_t(taps) + std::size_t(tap)];
      sm.inside = !(d < -half || d >= half);
      float v = lo + (d + half) / size * float(hi - lo);
      v = std::clamp(v - 0.5f, float(lo), float(hi - 1));
      sm.i = int(v);
      sm.j = std::min(sm.i + 1, hi - 1);
      sm.f = v - float(sm.i);
    }
  return t;
}

// The first and one past the last pixel with a sample inside the quad that
// reads a source index in [lo, hi).
std::pair<int, int> shrunkTapsReading(const std::vector<ShrunkTap>& t, int taps, int lo, int hi) {
  int first = int(t.size()) / taps, last = 0;
  for (std::size_t k = 0; k < t.size(); ++k) {
    const ShrunkTap& sm = t[k];
    if (sm.inside && ((sm.i >= lo && sm.i < hi) || (sm.j >= lo && sm.j < hi))) {
      first = std::min(first, int(k) / taps);
      last = int(k) / taps + 1;
    }
  }
  return {first, last};
}

struct ShrunkBake {
  int taps;
  std::vector<ShrunkTap> cols, rows;
};

ShrunkBake shrunkBake(const BakeRequest& s, int x0, int y0, int x1, int y1, int taps, int outW, int outH) {
  return {taps, shrunkTaps(outW, s.width / 2, s.width, x0, x1, taps),
          shrunkTaps(outH, s.height / 2, s.height, y0, y1, taps)};
}

// Premultiplied source rows, each made once and kept while the output rows
// that read it are baked: a few rows, never the whole picture (a 1920 x 1080
// painting would be 33 MB of them).
class PremulRows {
 public:
  PremulRows(const Picture& src, int x0, int x1, std::size_t slots)
      : src_(src), x0_(x0), x1_(x1), slots_(slots) {}
  // Source row y, premultiplied, indexed from x0; kept at least until a row
  // is asked for with a later `stamp`.
  const Premul* row(int y, int stamp) {
    Slot* free = nullptr;
    for (Slot& s : slots_) {
      if (s.y == y) {
        s.stamp = stamp;
        return s.px.data();
      }
      if (s.stamp != stamp && (!free || s.stamp < free->stamp)) free = &s;
    }
    free->y = y;
    free->stamp = stamp;
    free->px.resize(std::size_t(x1_ - x0_));
    for (int x = x0_; x < x1_; ++x) free->px[std::size_t(x - x0_)] = texel(src_, x, y);
    return free->px.data();
  }

 private:
  struct Slot {
    int y = -1, stamp = -1;
    std::vector<Premul> px;
  };
  const Picture& src_;
  int x0_, x1_;
  std::vector<Slot> slots_;
};

// The bake's pixels in columns [px0, px1) and rows [py0, py1), into `pixels`
// (`pitch` bytes a row, its first pixel the window's top-left one; pixels
// no sample covers are left as they are).
void bakeShrunkWindow(const Picture& src, const BakeRequest& s, const ShrunkBake& b, int px0, int py0,
                      int px1, int py1, std::uint8_t* pixels, std::size_t pitch) {
  const int taps = b.taps;
  if (px0 >= px1 || py0 >= py1) return;
  // The source columns the window reads.
  int sx0 = src.width, sx1 = 0;
  for (std::size_t k = std::size_t(px0) * std::size_t(taps); k < std::size_t(px1) * std::size_t(taps); ++k) {
    sx0 = std::min(sx0, b.cols[k].i);
    sx1 = std::max(sx1, b.cols[k].j + 1);
  }
  if (sx0 >= sx1) return;
  PremulRows premul(src, sx0, sx1, std::size_t(2 * taps + 1));
  const float tint[4] = {s.r / 255.f, s.g / 255.f, s.b / 255.f, s.a / 255.f};
  const float n = float(taps * taps);
  std::vector<const Premul*> rowI(static_cast<std::size_t>(taps)), rowJ(static_cast<std::size_t>(taps));
  for (int py = py0; py < py1; ++py) {
    const ShrunkTap* ry = &b.rows[std::size_t(py) * std::size_t(taps)];
    for (int ty = 0; ty < taps; ++ty)
      if (ry[ty].inside) {
        rowI[std::size_t(ty)] = premul.row(ry[ty].i, py);
        rowJ[std::size_t(ty)] = premul.row(ry[ty].j, py);
      }
    std::uint8_t* o = pixels + std::size_t(py - py0) * pitch;
    for (int px = px0; px < px1; ++px, o += 4) {
      const ShrunkTap* cx = &b.cols[std::size_t(px) * std::size_t(taps)];
      Premul sum;
      float coverage = 0;
      for (int ty = 0; ty < taps; ++ty) {
        if (!ry[ty].inside) continue;
        const Premul *top = rowI[std::size_t(ty)], *bottom = rowJ[std::size_t(ty)];
        const float fy = ry[ty].f;
        for (int tx = 0; tx < taps; ++tx) {
          if (!cx[tx].inside) continue;
          coverage += 1;
          const std::size_t i = std::size_t(cx[tx].i - sx0), j = std::size_t(cx[tx].j - sx0);
          const Premul &a = top[i], &bb = top[j], &c = bottom[i], &d = bottom[j];
          const float fx = cx[tx].f;
          auto mix = [&](float va, float vb, float vc, float vd) {
            return (va * (1 - fx) + vb * fx) * (1 - fy) + (vc * (1 - fx) + vd * fx) * fy;
          };
          sum.r += mix(a.r, bb.r, c.r, d.r);
          sum.g += mix(a.g, bb.g, c.g, d.g);
          sum.b += mix(a.b, bb.b, c.b, d.b);
          sum.a += mix(a.a, bb.a, c.a, d.a);
        }
      }
      if (coverage == 0) continue;
      const Premul c{sum.r / n, sum.g / n, sum.b / n, sum.a / n};
      writeStraight(c, tint, o);
    }
  }
}

}  // namespace

Picture bakeQuad(const Picture* src, const BakeRequest& s) {
  const float rad = s.angle * 3.14159265358979f / 180.f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  const float bw = std::fabs(s.width * cs) + std::fabs(s.height * sn);
  const float bh = std::fabs(s.width * sn) + std::fabs(s.height * cs);
  const int outW = std::max(1, int(std::ceil(bw - 1e-3f))), outH = std::max(1, int(std::ceil(bh - 1e-3f)));
  Picture out("baked", outW, outH);
  if (s.width <= 0 || s.height <= 0) return out;

  const bool textured = src && src->width > 0 && s.srcW > 0 && s.srcH > 0;
  const auto [x0, y0, x1, y1, ratio] = sourcePart(src, s);
  const bool upright = std::fabs(s.angle) < 1e-3f && !s.flip;
  if (textured && upright && ratio <= 2.f) {
    bakeUpright(*src, s, x0, y0, x1, y1, out);
    return out;
  }
  const int taps = ratio <= 2.f ? 1 : std::min(int(std::ceil(ratio)), 4);
  if (textured && upright && cs == 1.f && sn == 0.f) {
    const ShrunkBake b = shrunkBake(s, x0, y0, x1, y1, taps, outW, outH);
    bakeShrunkWindow(*src, s, b, 0, 0, outW, outH, out.rgba.data(), std::size_t(outW) * 4);
    return out;
  }
  const float tint[4] = {s.r / 255.f, s.g / 255.f, s.b / 255.f, s.a / 255.f};
  const float cx = outW / 2.f, cy = outH / 2.f;
  const float hw = s.width / 2, hh = s.height / 2;

  for (int py = 0; py < outH; ++py)
    for (int px = 0; px < outW; ++px) {
      Premul sum;
      float coverage = 0;
      for (int ty = 0; ty < taps; ++ty)
        for (int tx = 0; tx < taps; ++tx) {
          const float dx = px + (tx + 0.5f) / taps - cx, dy = py + (ty + 0.5f) / taps - cy;
          // Back into the quad's own axes.
          float u = dx * cs + dy * sn, v = -dx * sn + dy * cs;
          if (s.flip) v = -v;
          if (u < -hw || u >= hw || v < -hh || v >= hh) continue;
          coverage += 1;
          if (!textured) continue;
          const float sx = x0 + (u + hw) / s.width * float(x1 - x0);
          const float sy = y0 + (v + hh) / s.height * float(y1 - y0);
          const Premul t = bilinear(*src, sx, sy, x0, y0, x1, y1);
          sum.r += t.r;
          sum.g += t.g;
          sum.b += t.b;
          sum.a += t.a;
        }
      if (coverage == 0) continue;
      const float n = float(taps * taps);
      Premul c = textured ? Premul{sum.r / n, sum.g / n, sum.b / n, sum.a / n}
                          : Premul{coverage / n, coverage / n, coverage / n, coverage / n};
      writeStraight(c, tint, out.pixel(px, py));
    }
  return out;
}

bool isOpaque(const Picture& p) {
  for (std::size_t i = 3; i < p.rgba.size(); i += 4)
    if (p.rgba[i] != 255) return false;
  return !p.rgba.empty();
}

std::array<int, 4> largestOpaqueRect(const Picture& p) {
  // Row by row, how many opaque pixels stand in each column down to this
  // row; the widest-times-tallest box under those heights is found with a
  // stack of rising heights, each column pushed and popped once a row.
  std::array<int, 4> best{0, 0, 0, 0};
  if (p.rgba.size() < std::size_t(p.width) * std::size_t(p.height) * 4) return best;
  std::vector<int> heights(std::size_t(p.width) + 1, 0), stack;
  stack.reserve(heights.size());
  long bestArea = 0;
  for (int y = 0; y < p.height; ++y) {
    const std::uint8_t* row = p.pixel(0, y);
    for (int x = 0; x < p.width; ++x)
      heights[std::size_t(x)] = row[x * 4 + 3] == 255 ? heights[std::size_t(x)] + 1 : 0;
    stack.clear();
    for (int x = 0; x <= p.width; ++x) {
      // heights[width] stays 0: it pops every column left at the row's end.
      while (!stack.empty() && heights[std::size_t(stack.back())] >= heights[std::size_t(x)]) {
        const int h = heights[std::size_t(stack.back())];
        stack.pop_back();
        const int left = stack.empty() ? 0 : stack.back() + 1;
        if (const long area = long(h) * (x - left); area > bestArea) {
          bestArea = area;
          best = {left, y - h + 1, x - left, h};
        }
      }
      stack.push_back(x);
    }
  }
  return best;
}

bool rebakePart(const Picture& src, const BakeRequest& s, int cx, int cy, int cw, int ch, int outW, int outH,
                int rect[4], std::vector<std::uint8_t>& pixels) {
  if (src.width <= 0 || s.srcW <= 0 || s.srcH <= 0 || s.width <= 0 || s.height <= 0) return false;
  const bool upright = std::fabs(s.angle) < 1e-3f && !s.flip;
  const auto [x0, y0, x1, y1, ratio] = sourcePart(&src, s);
  if (!upright) return false;
  if (outW != std::max(1, int(std::ceil(s.width - 1e-3f))) ||
      outH != std::max(1, int(std::ceil(s.height - 1e-3f))))
    return false;
  if (ratio > 2.f) {
    // Shrunk a lot (a painting on a phone's small screen): the same few
    // samples a pixel as its bake, for the pixels whose samples read the
    // change.
    const float rad = s.angle * 3.14159265358979f / 180.f;
    if (std::cos(rad) != 1.f || std::sin(rad) != 0.f) return false;
    const ShrunkBake b = shrunkBake(s, x0, y0, x1, y1, std::min(int(std::ceil(ratio)), 4), outW, outH);
    const auto [px0, px1] = shrunkTapsReading(b.cols, b.taps, cx, cx + cw);
    const auto [py0, py1] = shrunkTapsReading(b.rows, b.taps, cy, cy + ch);
    rect[0] = px0, rect[1] = py0, rect[2] = std::max(0, px1 - px0), rect[3] = std::max(0, py1 - py0);
    pixels.assign(std::size_t(rect[2]) * std::size_t(rect[3]) * 4, 0);
    bakeShrunkWindow(src, s, b, px0, py0, px1, py1, pixels.data(), std::size_t(rect[2]) * 4);
    return true;
  }
  const auto [px0, px1] = tapsReading(outW, s.width, x0, x1, cx, cx + cw);
  const auto [py0, py1] = tapsReading(outH, s.height, y0, y1, cy, cy + ch);
  rect[0] = px0, rect[1] = py0, rect[2] = std::max(0, px1 - px0), rect[3] = std::max(0, py1 - py0);
  pixels.resize(std::size_t(rect[2]) * std::size_t(rect[3]) * 4);
  if (px0 < px1 && py0 < py1)
    bakeUprightWindow(src, s, taps(outW, s.width, x0, x1, px0, px1), taps(outH, s.height, y0, y1, py0, py1),
                      px0, py0, px1, py1, pixels.data(), std::size_t(rect[2]) * 4);
  return true;
}

}  // namespace wumbly
