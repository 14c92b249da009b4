// The flood fill, which keeps to its region and recolours the soft edges it meets.
#include <algorithm>
#include <cstdlib>

#include "platform/paint/paint_surface.h"
#include "platform/paint/paint_surface_detail.h"

namespace wumbly {

using paint_detail::clampByte;
using paint_detail::pack;
using paint_detail::unpack;

namespace {

// Summed channel difference up to which a pixel counts as the fill's own
// colour: enough for the faint outer rim of a soft brush edge, far below any
// two palette colours.
constexpr int kFillTolerance = 60;

int difference(Rgba8 a, Rgba8 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

}  // namespace

PaintSurface::FillResult PaintSurface::floodFill(int sx, int sy, Rgba8 colour) {
  FillResult result;
  if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) return result;
  const std::size_t seed = index(sx, sy);
  const int region = label_[seed];
  result.region = region;
  if (!region) return result;
  touch(region);
  colour.a = 255;
  const Rgba8 from = unpack(paint_[seed]);
  if (from == colour) return result;
  const bool own = !inStep_;
  if (own) beginStep();

  // One byte a pixel, the outline's mask between fills (kOpen, kLine): the
  // fill reads one byte and the paint, so it runs at the speed of memory.
  // Regions are the pieces the outline cuts, so stopping at the line keeps
  // it in its region. What the fill marks it puts back when done.
  std::vector<Span> spans;
  const std::uint32_t fromPacked = pack(from);
  auto open = [&](std::size_t i) {
    if (fillMark_[i] != kOpen) return false;
    const std::uint32_t v = paint_[i];
    return v == fromPacked || difference(unpack(v), from) <= kFillTolerance;
  };
  std::vector<std::size_t> edges;
  auto rim = [&](std::size_t i) {
    if (fillMark_[i] >= kFilled) return;
    fillMark_[i] = kRim;
    edges.push_back(i);
  };
  const bool toPainted = paintedColour(colour), fromPainted = paintedColour(from);
  const std::uint32_t packed = pack(colour);

  int minX = sx, maxX = sx, minY = sy, maxY = sy;
  // A seed remembers the span of the row it came from: that row is filled
  // there already, so scanning it again is skipped.
  // It also knows how far its run was seen open: spans are whole runs, so if
  // the run's first pixel is still open, nothing has filled any of it, and
  // only its ends need looking at again.
  struct Seed {
    int x, known, y, parentY, parentL, parentR;
    bool exact;  // every pixel from x to known is exactly the seed's colour
  };
  std::vector<Seed> stack{{sx, sx, sy, -2, 0, -1, paint_[seed] == fromPacked}};
  while (!stack.empty()) {
    const auto [x, known, y, parentY, parentL, parentR, seedExact] = stack.back();
    stack.pop_back();
    const std::size_t row = index(0, y);
    if (!open(row + x)) continue;
    int xl = x, xr = known;
    // Most of a span is exactly the seed's colour: that is checked first, in
    // a tight loop; the near colours of soft edges only where it stops.
    bool exact = true;
    for (;;) {
      while (xl > 0 && fillMark_[row + xl - 1] == kOpen && paint_[row + xl - 1] == fromPacked) --xl;
      if (!(xl > 0 && open(row + xl - 1))) break;
      exact = false;
      --xl;
    }
    for (;;) {
      while (xr < width_ - 1 && fillMark_[row + xr + 1] == kOpen && paint_[row + xr + 1] == fromPacked) ++xr;
      if (!(xr < width_ - 1 && open(row + xr + 1))) break;
      exact = false;
      ++xr;
    }
    exact = exact && seedExact;  // between x and known, as the row that found it saw them
    if (xl > 0) rim(row + xl - 1);
    if (xr < width_ - 1) rim(row + xr + 1);
    saveSpan(xl, xr, y);
    // The whole span takes one colour: write it in runs, and move the
    // region's painted count once for the pixels that change state.
    int changed = 0;
    if (exact) {
      changed = fromPainted != toPainted ? xr - xl + 1 : 0;
    } else {
      for (int i = xl; i <= xr; ++i) changed += paintedColour(unpack(paint_[row + i])) != toPainted;
    }
    std::fill(&fillMark_[row + xl], &fillMark_[row + xr] + 1, std::uint8_t(kFilled));
    spans.push_back({row + xl, row + xr});
    std::fill(&paint_[row + xl], &paint_[row + xr] + 1, packed);
    paintedCount_[region] += toPainted ? changed : -changed;
    result.pixels += xr - xl + 1;
    minX = std::min(minX, xl);
    maxX = std::max(maxX, xr);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= height_) continue;
      const std::size_t nrow = index(0, ny);
      bool run = false;
      for (int i = xl; i <= xr; ++i) {
        if (ny == parentY && i >= parentL && i <= parentR) {
          i = parentR;
          run = false;
          continue;
        }
        const std::size_t j = nrow + i;
        const std::uint8_t m = fillMark_[j];
        if (m >= kFilled) {  // filled already, or a rim pixel seen before
          run = false;
          continue;
        }
        const std::uint32_t v = paint_[j];
        if (m == kOpen && v == fromPacked) {
          // A run of exactly the seed's colour, the common case: one seed for
          // all of it, found in a tight loop up to the span's end or the parent row.
          const int end = ny == parentY && parentL > i ? std::min(xr, parentL - 1) : xr;
          int k = i;
          while (k < end && fillMark_[j + std::size_t(k + 1 - i)] == kOpen &&
                 paint_[j + std::size_t(k + 1 - i)] == fromPacked)
            ++k;
          if (!run) {
            stack.push_back({i, k, ny, y, xl, xr, true});
          } else {
            stack.back().known = k;
          }
          run = true;
          i = k;
          continue;
        }
        const bool o = m == kOpen && difference(unpack(v), from) <= kFillTolerance;
        if (o && !run) stack.push_back({i, i, ny, y, xl, xr, false});
        if (o && run) {
          stack.back().known = i;
          stack.back().exact = stack.back().exact && v == fromPacked;
        }
        if (!o) {
          fillMark_[j] = kRim;
          edges.push_back(j);
        }
        run = o;
      }
    }
  }

  // The rim: pixels next to the fill that it did not take.
  const Color target = colour.color();
  for (std::size_t i : edges) {
    if (fillMark_[i] != kRim) continue;
    const int x = int(i % width_), y = int(i / width_);
    save(x, y);
    if (label_[i] == 0) {
      // Under the outline's soft edge: the line covers most of it, so the
      // full colour shows through as the line's own antialiasing.
      write(i, colour);
    } else {
      // The soft edge of another colour: estimate how much of the old colour
      // is mixed in (along the line from it to the farthest neighbour) and
      // swap that share for the new colour.
      const Rgba8 c = unpack(paint_[i]);
      Rgba8 far = c;
      int farDiff = -1;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
          const Rgba8 n = unpack(paint_[index(nx, ny)]);
          if (fillMark_[index(nx, ny)] == kFilled) continue;
          const int d = difference(n, from);
          if (d > farDiff) {
            farDiff = d;
            far = n;
          }
        }
      const float ex = far.r - from.r, ey = far.g - from.g, ez = far.b - from.b;
      const float len2 = ex * ex + ey * ey + ez * ez;
      const float t =
          len2 > 0
              ? std::clamp(((c.r - from.r) * ex + (c.g - from.g) * ey + (c.b - from.b) * ez) / len2, 0.f, 1.f)
              : 1.f;
      const float share = 1 - t;
      write(i, {clampByte(c.r + (target.r * 255 - from.r) * share),
                clampByte(c.g + (target.g * 255 - from.g) * share),
                clampByte(c.b + (target.b * 255 - from.b) * share), 255});
    }
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
  // The marks back to the outline's mask: spans were open, a rim pixel may be under the line.
  for (const Span& sp : spans) std::fill(&fillMark_[sp.first], &fillMark_[sp.last] + 1, std::uint8_t(kOpen));
  for (std::size_t i : edges) fillMark_[i] = label_[i] == 0 ? kLine : kOpen;
  dirty(minX, minY, maxX, maxY);
  if (own) endStep();
  return result;
}

}  // namespace wumbly
