// Region labelling: the pieces the outline cuts the page into, their areas
// and how much of each is painted.
#include <algorithm>
#include <limits>
#include <utility>

#include "platform/paint/paint_surface.h"
#include "platform/paint/paint_surface_detail.h"

namespace wumbly {

using paint_detail::unpack;

namespace {

// The scanline walk of one 4-connected piece from (sx, sy): `free(i)` says
// whether pixel i belongs and is not taken yet, `take(row, xl, xr)` takes a
// span. Returns the pixels taken. Region labelling and measuring share it.
template <class Free, class Take>
int walkPiece(int w, int h, int sx, int sy, Free free, Take take) {
  int count = 0;
  std::vector<std::pair<int, int>> stack{{sx, sy}};
  while (!stack.empty()) {
    auto [x, y] = stack.back();
    stack.pop_back();
    const std::size_t row = std::size_t(y) * w;
    if (!free(row + x)) continue;
    int xl = x, xr = x;
    while (xl > 0 && free(row + xl - 1)) --xl;
    while (xr < w - 1 && free(row + xr + 1)) ++xr;
    take(row, xl, xr);
    count += xr - xl + 1;
    for (int ny : {y - 1, y + 1}) {
      if (ny < 0 || ny >= h) continue;
      const std::size_t nrow = std::size_t(ny) * w;
      bool run = false;
      for (int i = xl; i <= xr; ++i) {
        const bool f = free(nrow + i);
        if (f && !run) stack.push_back({i, ny});
        run = f;
      }
    }
  }
  return count;
}

// Labels 4-connected runs of pixels for which `open` holds, one walk per
// unlabelled pixel, into `label` (all 0, `fill(from, to, id)` writes a run,
// `lastId()` is the largest id it holds); returns the areas, index 0 unused.
// Pieces beyond the last id share it (their areas added up); `pieces` gets
// how many there were.
template <class Labels, class Open>
std::vector<int> labelComponents(int w, int h, Labels& label, Open open, int* pieces = nullptr) {
  std::vector<int> area{0};
  const std::size_t lastId = label.lastId();
  int count = 0;
  for (int sy = 0; sy < h; ++sy)
    for (int sx = 0; sx < w; ++sx) {
      const std::size_t s = std::size_t(sy) * w + sx;
      if (label[s] || !open(s)) continue;
      const int id = int(std::min(area.size(), lastId));
      const int piece = walkPiece(
          w, h, sx, sy, [&](std::size_t i) { return label[i] == 0 && open(i); },
          [&](std::size_t row, int xl, int xr) { label.fill(row + xl, row + xr + 1, id); });
      ++count;
      if (std::size_t(id) < area.size())
        area[id] += piece;
      else
        area.push_back(piece);
    }
  if (pieces) *pieces = count;
  return area;
}

// A region map's labels as labelComponents writes them.
struct WideLabels {
  std::vector<std::int32_t>& v;
  int operator[](std::size_t i) const { return v[i]; }
  void fill(std::size_t from, std::size_t to, int id) {
    std::fill(v.begin() + long(from), v.begin() + long(to), id);
  }
  static std::size_t lastId() { return std::size_t(std::numeric_limits<std::int32_t>::max()); }
};

}  // namespace

RegionMap measureRegions(const Picture& outline) {
  RegionMap m;
  m.width = outline.width;
  m.height = outline.height;
  m.label.assign(std::size_t(m.width) * m.height, 0);
  WideLabels labels{m.label};
  m.area = labelComponents(outline.width, outline.height, labels,
                           [&](std::size_t i) { return outline.rgba[i * 4 + 3] < kOutlineAlpha; });
  return m;
}

int measureRegionAt(const Picture& outline, int sx, int sy) {
  const int w = outline.width, h = outline.height;
  if (sx < 0 || sy < 0 || sx >= w || sy >= h) return 0;
  std::vector<std::uint8_t> seen(std::size_t(w) * h, 0);
  return walkPiece(
      w, h, sx, sy, [&](std::size_t i) { return !seen[i] && outline.rgba[i * 4 + 3] < kOutlineAlpha; },
      [&](std::size_t row, int xl, int xr) {
        std::fill(&seen[row + xl], &seen[row + xr] + 1, std::uint8_t(1));
      });
}

void PaintSurface::relabel() {
  auto open = [&](std::size_t i) { return !outline_ || outline_->rgba[i * 4 + 3] < kOutlineAlpha; };
  const std::size_t n = std::size_t(width_) * height_;
  label_.reset(n, false);
  int pieces = 0;
  area_ = labelComponents(width_, height_, label_, open, &pieces);
  if (pieces > int(label_.lastId())) {
    // More regions than a byte tells apart: labelled again with two.
    label_.reset(n, true);
    area_ = labelComponents(width_, height_, label_, open);
  }
  fillMark_.resize(label_.size());
  for (std::size_t i = 0; i < label_.size(); ++i) fillMark_[i] = label_[i] == 0 ? kLine : kOpen;
  paintedCount_.assign(area_.size(), 0);
  regionTouched_.assign(area_.size(), 0);
  recount();
}

void PaintSurface::RegionLabels::reset(std::size_t n, bool wide) {
  low_.assign(n, 0);
  if (wide) {
    high_.assign(n, 0);
  } else {
    high_.clear();
    high_.shrink_to_fit();
  }
}

void PaintSurface::RegionLabels::fill(std::size_t from, std::size_t to, int id) {
  std::fill(low_.begin() + long(from), low_.begin() + long(to), std::uint8_t(id));
  if (!high_.empty()) std::fill(high_.begin() + long(from), high_.begin() + long(to), std::uint8_t(id >> 8));
}

void PaintSurface::recount() {
  std::fill(paintedCount_.begin(), paintedCount_.end(), 0);
  for (std::size_t i = 0; i < paint_.size(); ++i)
    if (label_[i] && paintedColour(unpack(paint_[i]))) ++paintedCount_[label_[i]];
}

int PaintSurface::regionAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return label_[index(x, y)];
}

int PaintSurface::regionArea(int region) const {
  return region > 0 && region < int(area_.size()) ? area_[region] : 0;
}

int PaintSurface::regionPainted(int region) const {
  return region > 0 && region < int(paintedCount_.size()) ? paintedCount_[region] : 0;
}

std::vector<int> PaintSurface::takeTouchedRegions() {
  for (int r : touched_) regionTouched_[r] = 0;
  return std::exchange(touched_, {});
}

}  // namespace wumbly
