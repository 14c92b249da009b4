/*
 * Splits each row of a picture into runs of opaque and see-through pixels, leaving clear ones
 * unrecorded, and draws from those runs. The constructor fills one flat run list and a table of
 * where each row starts in it; redoRows splices repainted rows into the list and shifts the later
 * starts. The pixels themselves are not kept, so a changed picture needs redoRows before the next
 * draw, or old runs would be applied to new pixels.
 */
#include "platform/render/pixel_runs.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace wumbly {

namespace {

#ifdef __SSE2__
// The low 32 bits of each lane's product, as SSE4's pmulld gives them.
__m128i multiplyLanes(__m128i a, __m128i b) {
  const __m128i even = _mm_mul_epu32(a, b);
  // _mm_mul_epu32 multiplies just lanes 0 and 2, so lanes 1 and 3 are shifted into their places
  // and the low halves interleaved afterwards.
  const __m128i odd = _mm_mul_epu32(_mm_srli_epi64(a, 32), _mm_srli_epi64(b, 32));
  return _mm_unpacklo_epi32(_mm_shuffle_epi32(even, _MM_SHUFFLE(0, 0, 2, 0)),
                            _mm_shuffle_epi32(odd, _MM_SHUFFLE(0, 0, 2, 0)));
}
#endif

// blendOver along a run, four pixels at a time where the processor can:
// a soft shadow or a picture's rim is runs of a dozen see-through pixels.
void blendRun(const std::uint32_t* src, std::uint32_t* dst, int n) {
  int i = 0;
#ifdef __SSE2__
  const __m128i redBlue = _mm_set1_epi32(0xff00ff), green = _mm_set1_epi32(0xff00),
                opaque = _mm_set1_epi32(int(0xff000000u));
  for (; i + 4 <= n; i += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i alpha = _mm_srli_epi32(s, 24);
    const __m128i d1 = _mm_and_si128(d, redBlue), d2 = _mm_and_si128(d, green);
    // Red and blue share a lane, and a negative difference wraps; the mask removes what spills
    // over. Blue 100 over 200 at alpha 128 gives 0xffffce after the shift, and adding 200 makes
    // 0x1000096, masked to 150.
    const __m128i rb = _mm_add_epi32(
        d1, _mm_srli_epi32(multiplyLanes(_mm_sub_epi32(_mm_and_si128(s, redBlue), d1), alpha), 8));
    const __m128i g = _mm_add_epi32(
        d2, _mm_srli_epi32(multiplyLanes(_mm_sub_epi32(_mm_and_si128(s, green), d2), alpha), 8));
    const __m128i out =
        _mm_or_si128(_mm_or_si128(_mm_and_si128(rb, redBlue), _mm_and_si128(g, green)), opaque);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < n; ++i) dst[i] = blendOver(src[i], dst[i]);
}

}  // namespace

void PixelRuns::findRow(const std::uint32_t* row, int w, std::vector<Run>& out) {
  // Alphas 0, 255, 255, 128, 0 give two runs: an opaque one at 1 of length 2 and a see-through one
  // at 3 of length 1.
  for (int x = 0; x < w;) {
    const std::uint32_t a = row[x] >> 24;
    if (a == 0) {
      ++x;
      continue;
    }
    const bool opaque = a == 255;
    const int from = x;
    // A run stays under 65536 pixels so its length fits.
    while (x < w && x - from < 0xffff && (row[x] >> 24) != 0 && ((row[x] >> 24) == 255) == opaque) ++x;
    out.push_back({std::uint16_t(from), std::uint16_t(x - from), opaque});
  }
}

PixelRuns::PixelRuns(const std::uint32_t* pixels, int w, int h, std::size_t pitch) : width_(w), height_(h) {
  rowStart_.reserve(std::size_t(h) + 1);
  for (int y = 0; y < h; ++y) {
    rowStart_.push_back(std::uint32_t(runs_.size()));
    findRow(pixels + std::size_t(y) * pitch, w, runs_);
  }
  // The closing entry lets the last row find its end the way the others do; a row without runs has
  // equal start and end.
  rowStart_.push_back(std::uint32_t(runs_.size()));
}

void PixelRuns::redoRows(const std::uint32_t* pixels, std::size_t pitch, int y0, int y1) {
  y0 = std::max(y0, 0);
  y1 = std::min(y1, height_);
  if (y0 >= y1) return;
  std::vector<Run> fresh;
  std::vector<std::uint32_t> starts;
  for (int y = y0; y < y1; ++y) {
    starts.push_back(std::uint32_t(fresh.size()));
    findRow(pixels + std::size_t(y) * pitch, width_, fresh);
  }
  const std::uint32_t begin = rowStart_[std::size_t(y0)], end = rowStart_[std::size_t(y1)];
  runs_.erase(runs_.begin() + begin, runs_.begin() + end);
  runs_.insert(runs_.begin() + begin, fresh.begin(), fresh.end());
  for (int y = y0; y < y1; ++y) rowStart_[std::size_t(y)] = begin + starts[std::size_t(y - y0)];
  const std::uint32_t shifted = begin + std::uint32_t(fresh.size());
  // Later rows keep their runs but move by the change in count. With starts 0, 2, 5, 9 and row 1
  // redone as a single run, begin is 2, end is 5 and shifted is 3, so 5 becomes 3 and 9 becomes 7.
  for (std::size_t y = std::size_t(y1); y < rowStart_.size(); ++y)
    rowStart_[y] = rowStart_[y] - end + shifted;
}

void PixelRuns::draw(const std::uint32_t* pixels, std::size_t pitch, std::uint32_t* target,
                     std::size_t targetPitch, int x, int y, int cx, int cy, int cw, int ch) const {
  const int y0 = std::max(cy, y), y1 = std::min(cy + ch, y + height_);
  const int x0 = std::max(cx, x), x1 = std::min(cx + cw, x + width_);
  if (y0 >= y1 || x0 >= x1) return;
  // The clip in the picture's own columns.
  const int from = x0 - x, to = x1 - x;
  for (int ty = y0; ty < y1; ++ty) {
    const int row = ty - y;
    const std::uint32_t* src = pixels + std::size_t(row) * pitch;
    std::uint32_t* dst = target + std::size_t(ty) * targetPitch + x;
    for (std::uint32_t r = rowStart_[std::size_t(row)]; r < rowStart_[std::size_t(row) + 1]; ++r) {
      const Run& run = runs_[r];
      const int a = std::max<int>(run.x, from), b = std::min<int>(run.x + run.n, to);
      if (a >= b) {
        // Runs lie left to right, so one starting past the clip ends the row, while one that ends
        // before it is just skipped.
        if (run.x >= to) break;
        continue;
      }
      if (run.opaque) {
        std::memcpy(dst + a, src + a, std::size_t(b - a) * 4);
      } else {
        blendRun(src + a, dst + a, b - a);
      }
    }
  }
}

}  // namespace wumbly
