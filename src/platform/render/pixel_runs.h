#pragma once
// A picture drawn often over others, kept as the runs of its rows: clear
// runs skipped, opaque ones copied, see-through ones blended. Drawing a part
// of it (a rectangle that changed) visits only that part's rows, so clipping
// costs nothing, unlike a run-length encoding that is walked from its top.
//
// Pixels are 32 bits with alpha in the top byte; the other three bytes are
// blended alike, so the channels' order is the target's own.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wumbly {

class PixelRuns {
 public:
  PixelRuns() = default;
  // The runs of `pixels` (w x h, `pitch` pixels a row).
  PixelRuns(const std::uint32_t* pixels, int w, int h, std::size_t pitch);
  // Rows [y0, y1) of `pixels` were painted again: their runs are found anew.
  void redoRows(const std::uint32_t* pixels, std::size_t pitch, int y0, int y1);
  bool empty() const { return height_ == 0; }
  // Draws the picture `pixels` (the one the runs were found in) with its
  // top-left corner at (x, y) of `target` (`targetPitch` pixels a row), only
  // inside the clip (cx, cy, cw, ch), which must lie within the target.
  // A blended pixel comes out opaque, as from SDL's blitter.
  void draw(const std::uint32_t* pixels, std::size_t pitch, std::uint32_t* target, std::size_t targetPitch,
            int x, int y, int cx, int cy, int cw, int ch) const;

 private:
  struct Run {
    std::uint16_t x = 0, n = 0;
    bool opaque = false;
  };
  // The runs of one row, added to `out`.
  static void findRow(const std::uint32_t* row, int w, std::vector<Run>& out);
  int width_ = 0, height_ = 0;
  std::vector<Run> runs_;
  std::vector<std::uint32_t> rowStart_;  // height + 1 offsets into runs_
};

// x / 255, rounded, for x up to 255 * 255.
inline std::uint32_t div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// One see-through pixel over an opaque one, with exactly SDL's arithmetic
// (two channels at once, so a pixel blends the same drawn either way).
inline std::uint32_t blendOver(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t alpha = s >> 24;
  std::uint32_t s1 = s & 0xff00ff, d1 = d & 0xff00ff;
  d1 = (d1 + ((s1 - d1) * alpha >> 8)) & 0xff00ff;
  s &= 0xff00;
  d &= 0xff00;
  d = (d + ((s - d) * alpha >> 8)) & 0xff00;
  return d1 | d | 0xff000000;
}

}  // namespace wumbly
