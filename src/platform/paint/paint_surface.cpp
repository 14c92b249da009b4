#include "platform/paint/paint_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace wumbly {

namespace {

static_assert(sizeof(Rgba8) == 4);

std::uint32_t pack(Rgba8 c) {
  std::uint32_t v;
  std::memcpy(&v, &c, 4);
  return v;
}

Rgba8 unpack(std::uint32_t v) {
  std::uint8_t b[4];
  std::memcpy(b, &v, 4);
  return {b[0], b[1], b[2], b[3]};
}

// Summed channel difference up to which a pixel counts as the fill's own
// colour: enough for the faint outer rim of a soft brush edge, far below any
// two palette colours.
constexpr int kFillTolerance = 60;
// A pixel counts as painted once it differs this much from the paper in some channel.
constexpr int kPaintedDifference = 24;

int difference(Rgba8 a, Rgba8 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// v (0..255) to the nearest whole number, halves up, as lround gives it but
// inline: a float plus a half is exact in double. Called for every pixel a
// stroke covers, where lround is a call each (and a slow one in WebAssembly).
std::uint8_t roundedByte(float v) {
  return std::uint8_t(int(double(v) + 0.5));
}

std::uint8_t clampByte(float v) {
  return roundedByte(std::clamp(v, 0.f, 255.f));
}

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

Rgba8 Rgba8::of(Color c) {
  return {clampByte(c.r * 255), clampByte(c.g * 255), clampByte(c.b * 255), clampByte(c.a * 255)};
}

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

PaintSurface::PaintSurface(int width, int height, Rgba8 paper)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      tilesX_((width_ + kTile - 1) / kTile),
      tilesY_((height_ + kTile - 1) / kTile),
      paper_(paper) {
  paper_.a = 255;
  const std::size_t n = std::size_t(width_) * height_;
  picture_ = std::make_shared<Picture>("paint/canvas", width_, height_);
  // The picture's bytes are read as whole pixels (a vector's storage is
  // aligned for any type, and byte access may alias anything).
  paint_ = {reinterpret_cast<std::uint32_t*>(picture_->rgba.data()), n};
  std::fill(paint_.begin(), paint_.end(), pack(paper_));
  tileSaved_.assign(std::size_t(tilesX_) * tilesY_, 0);
  tileCopy_.assign(tileSaved_.size(), -1);
  relabel();
  dirty(0, 0, width_ - 1, height_ - 1);
}

void PaintSurface::setOutline(PictureRef outline) {
  const std::size_t n = std::size_t(width_) * height_;
  if (outline && (outline->width != width_ || outline->height != height_) && outline->width > 0 &&
      outline->height > 0) {
    auto scaled = std::make_shared<Picture>(outline->name, width_, height_);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x)
        std::memcpy(scaled->pixel(x, y),
                    outline->pixel(int(std::int64_t(x) * outline->width / width_),
                                   int(std::int64_t(y) * outline->height / height_)),
                    4);
    outline = std::move(scaled);
  }
  if (outline && outline->rgba.size() != n * 4) outline = nullptr;
  outline_ = std::move(outline);
  // The outline is drawn over the paint, not into it: the picture changes
  // only when there was paint to wipe.
  const bool wipes = !blank();
  std::fill(paint_.begin(), paint_.end(), pack(paper_));
  steps_.clear();
  redone_.clear();
  inStep_ = false;
  relabel();
  touched_.clear();
  if (wipes) dirty(0, 0, width_ - 1, height_ - 1);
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

bool PaintSurface::paintedColour(Rgba8 c) const {
  return std::abs(c.r - paper_.r) > kPaintedDifference || std::abs(c.g - paper_.g) > kPaintedDifference ||
         std::abs(c.b - paper_.b) > kPaintedDifference;
}

void PaintSurface::beginStep() {
  if (inStep_) return;
  inStep_ = true;
  ++stepId_;
  if (stepId_ == 0) {  // wrapped: no stamp may look like the new id
    std::fill(tileSaved_.begin(), tileSaved_.end(), 0);
    stepId_ = 1;
  }
  steps_.push_back({});
  strokeCover_.clear();
  while (int(steps_.size()) > kUndoSteps) steps_.pop_front();
}

void PaintSurface::endStep() {
  if (!inStep_) return;
  inStep_ = false;
  strokeCover_.clear();
  if (!steps_.empty())
    for (TileCopy& copy : steps_.back().tiles) packTile(copy);
  // A step that changed nothing (a tap on a colour it already had) is no step.
  if (!steps_.empty() && steps_.back().tiles.empty())
    steps_.pop_back();
  else
    forgetRedo();
}

PaintSurface::TileCopy PaintSurface::copyTile(int t) const {
  const int tx = (t % tilesX_) * kTile, ty = (t / tilesX_) * kTile;
  const int tw = std::min(kTile, width_ - tx), th = std::min(kTile, height_ - ty);
  TileCopy copy{t, {}};
  // Paper, or a fill's one colour, is most tiles: such a tile keeps one pixel.
  const std::uint32_t first = paint_[index(tx, ty)];
  bool uniform = true;
  for (int r = 0; r < th && uniform; ++r) {
    // No early exit within a row, so the compiler can compare many pixels at once.
    const std::uint32_t* line = &paint_[index(tx, ty + r)];
    std::uint32_t differs = 0;
    for (int c = 0; c < tw; ++c) differs |= line[c] ^ first;
    uniform = differs == 0;
  }
  if (uniform) {
    copy.pixels.assign(1, first);
    return copy;
  }
  copy.pixels.reserve(std::size_t(tw) * th);
  for (int r = 0; r < th; ++r)
    copy.pixels.insert(copy.pixels.end(), &paint_[index(tx, ty + r)], &paint_[index(tx, ty + r)] + tw);
  return copy;
}

void PaintSurface::packTile(TileCopy& copy) {
  if (copy.runs || copy.pixels.size() <= 1) return;
  // Paint is mostly flat colour: a stroke's tile is a few runs a row.
  std::vector<std::uint32_t> runs;
  const std::vector<std::uint32_t>& px = copy.pixels;
  for (std::size_t i = 0; i < px.size();) {
    std::size_t j = i + 1;
    while (j < px.size() && px[j] == px[i]) ++j;
    runs.push_back(std::uint32_t(j - i));
    runs.push_back(px[i]);
    if (runs.size() >= px.size()) return;  // no smaller: kept as it is
    i = j;
  }
  runs.shrink_to_fit();
  copy.pixels = std::move(runs);
  copy.runs = true;
}

void PaintSurface::save(int x, int y) {
  const int t = (y / kTile) * tilesX_ + x / kTile;
  if (tileSaved_[t] == stepId_) return;
  tileSaved_[t] = stepId_;
  tileCopy_[t] = int(steps_.back().tiles.size());
  steps_.back().tiles.push_back(copyTile(t));
}

void PaintSurface::restoreTile(const TileCopy& copy) {
  const int tx = (copy.tile % tilesX_) * kTile, ty = (copy.tile / tilesX_) * kTile;
  const int tw = std::min(kTile, width_ - tx), th = std::min(kTile, height_ - ty);
  std::vector<std::uint32_t> unpacked;
  if (copy.runs) {
    unpacked.reserve(std::size_t(tw) * th);
    for (std::size_t k = 0; k + 1 < copy.pixels.size(); k += 2)
      unpacked.insert(unpacked.end(), copy.pixels[k], copy.pixels[k + 1]);
  }
  const std::vector<std::uint32_t>& pixels = copy.runs ? unpacked : copy.pixels;
  for (int r = 0; r < th; ++r) {
    for (int c = 0; c < tw; ++c) {
      const std::size_t i = index(tx + c, ty + r);
      const std::uint32_t was = pixels.size() == 1 ? pixels[0] : pixels[std::size_t(r) * tw + c];
      if (paint_[i] == was) continue;
      touch(label_[i]);
      write(i, unpack(was));
    }
  }
  dirty(tx, ty, tx + tw - 1, ty + th - 1);
}

void PaintSurface::swapStep(std::deque<Step>& from, std::deque<Step>& to) {
  Step step = std::move(from.back());
  from.pop_back();
  Step now;
  for (const TileCopy& copy : step.tiles) {
    now.tiles.push_back(copyTile(copy.tile));
    packTile(now.tiles.back());
  }
  for (const TileCopy& copy : step.tiles) restoreTile(copy);
  to.push_back(std::move(now));
  while (int(to.size()) > kUndoSteps) to.pop_front();
}

void PaintSurface::forgetRedo() {
  redone_.clear();
}

void PaintSurface::saveSpan(int x0, int x1, int y) {
  for (int tx = x0 / kTile; tx <= x1 / kTile; ++tx) save(tx * kTile, y);
}

std::uint8_t& PaintSurface::coverAt(int x, int y) {
  const int t = (y / kTile) * tilesX_ + x / kTile;
  const std::size_t k = std::size_t(tileCopy_[t]);
  if (strokeCover_.size() <= k) strokeCover_.resize(k + 1);
  std::vector<std::uint8_t>& tile = strokeCover_[k];
  if (tile.empty()) tile.assign(std::size_t(kTile) * kTile, 0);
  return tile[std::size_t(y % kTile) * kTile + x % kTile];
}

Rgba8 PaintSurface::original(std::size_t i) const {
  const int x = int(i % width_), y = int(i / width_);
  const int t = (y / kTile) * tilesX_ + x / kTile;
  if (!inStep_ || tileSaved_[t] != stepId_) return unpack(paint_[i]);
  const TileCopy& copy = steps_.back().tiles[tileCopy_[t]];
  const int tx = (t % tilesX_) * kTile, ty = (t / tilesX_) * kTile;
  const int tw = std::min(kTile, width_ - tx);
  return unpack(copy.pixels.size() == 1 ? copy.pixels[0] : copy.pixels[std::size_t(y - ty) * tw + (x - tx)]);
}

void PaintSurface::write(std::size_t i, Rgba8 c) {
  // Whether a pixel is painted follows from its colour, so it is worked out,
  // not kept: a byte a pixel less, and a fill writes one buffer less.
  const bool was = paintedColour(unpack(paint_[i])), now = paintedColour(c);
  paint_[i] = pack(c);
  if (now == was) return;
  if (const int r = label_[i]) paintedCount_[r] += now ? 1 : -1;
}

void PaintSurface::touch(int region) {
  if (region <= 0 || regionTouched_[region]) return;
  regionTouched_[region] = 1;
  touched_.push_back(region);
}

void PaintSurface::dirty(int x0, int y0, int x1, int y1) {
  ++edits_;
  if (dirtyX0_ <= dirtyX1_) {
    dirtyX0_ = std::min(dirtyX0_, x0);
    dirtyY0_ = std::min(dirtyY0_, y0);
    dirtyX1_ = std::max(dirtyX1_, x1);
    dirtyY1_ = std::max(dirtyY1_, y1);
  } else {
    dirtyX0_ = x0;
    dirtyY0_ = y0;
    dirtyX1_ = x1;
    dirtyY1_ = y1;
  }
}

void PaintSurface::strokeSegment(Vec2 a, Vec2 b, float radius, Rgba8 colour) {
  if (radius <= 0) return;
  const bool own = !inStep_;
  if (own) beginStep();
  const float reach = radius + 1;
  const int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - reach)));
  const int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - reach)));
  const int x1 = std::min(width_ - 1, int(std::ceil(std::max(a.x, b.x) + reach)));
  const int y1 = std::min(height_ - 1, int(std::ceil(std::max(a.y, b.y) + reach)));
  if (x0 <= x1 && y0 <= y1) {
    const Vec2 d = b - a;
    const float len2 = d.x * d.x + d.y * d.y;
    const Color target = colour.color();
    for (int y = y0; y <= y1; ++y) {
      bool saved = false;
      for (int x = x0; x <= x1; ++x) {
        const Vec2 p{x + 0.5f - a.x, y + 0.5f - a.y};
        const float t = len2 > 0 ? std::clamp((p.x * d.x + p.y * d.y) / len2, 0.f, 1.f) : 0.f;
        const Vec2 q{p.x - d.x * t, p.y - d.y * t};
        const float cover = std::clamp(radius + 0.5f - std::sqrt(q.x * q.x + q.y * q.y), 0.f, 1.f);
        if (cover <= 0) continue;
        if (!saved) {
          saveSpan(x0, x1, y);
          saved = true;
        }
        const std::size_t i = index(x, y);
        const std::uint8_t c8 = roundedByte(cover * 255);
        // A cover too faint to change the pixel still counts its region as written.
        if (c8 == 0) {
          touch(label_[i]);
          continue;
        }
        std::uint8_t& most = coverAt(x, y);
        if (c8 <= most) continue;
        most = c8;
        const Rgba8 was = original(i);
        const float k = c8 / 255.f;
        write(i, {clampByte(was.r + (target.r * 255 - was.r) * k),
                  clampByte(was.g + (target.g * 255 - was.g) * k),
                  clampByte(was.b + (target.b * 255 - was.b) * k), 255});
        touch(label_[i]);
      }
    }
    dirty(x0, y0, x1, y1);
  }
  if (own) endStep();
}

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

void PaintSurface::clear() {
  const bool own = !inStep_;
  if (own) beginStep();
  const std::uint32_t p = pack(paper_);
  for (int y = 0; y < height_; ++y) {
    const std::size_t row = index(0, y);
    bool saved = false;
    for (int x = 0; x < width_; ++x) {
      if (paint_[row + x] == p) continue;
      if (!saved) {
        saveSpan(0, width_ - 1, y);
        saved = true;
      }
      touch(label_[row + x]);
      write(row + x, paper_);
    }
  }
  dirty(0, 0, width_ - 1, height_ - 1);
  if (own) endStep();
}

bool PaintSurface::undo() {
  if (inStep_) endStep();
  if (steps_.empty()) return false;
  swapStep(steps_, redone_);
  return true;
}

bool PaintSurface::redo() {
  if (inStep_) endStep();
  if (redone_.empty()) return false;
  swapStep(redone_, steps_);
  return true;
}

void PaintSurface::stamp(const Picture& sticker, Vec2 centre, float size) {
  if (sticker.width <= 0 || sticker.height <= 0 || size <= 0 ||
      sticker.rgba.size() < std::size_t(sticker.width) * sticker.height * 4)
    return;
  const bool own = !inStep_;
  if (own) beginStep();
  const float k = size / float(std::max(sticker.width, sticker.height));
  const float w = sticker.width * k, h = sticker.height * k;
  const int x0 = std::max(0, int(std::floor(centre.x - w / 2))),
            x1 = std::min(width_ - 1, int(centre.x + w / 2));
  const int y0 = std::max(0, int(std::floor(centre.y - h / 2))),
            y1 = std::min(height_ - 1, int(centre.y + h / 2));
  for (int y = y0; y <= y1; ++y) {
    const float sy = (y + 0.5f - (centre.y - h / 2)) / k;
    if (sy < 0 || sy >= float(sticker.height)) continue;
    bool saved = false;
    for (int x = x0; x <= x1; ++x) {
      const float sx = (x + 0.5f - (centre.x - w / 2)) / k;
      if (sx < 0 || sx >= float(sticker.width)) continue;
      const std::uint8_t* px = sticker.pixel(int(sx), int(sy));
      if (px[3] == 0) continue;
      if (!saved) {
        saveSpan(x0, x1, y);
        saved = true;
      }
      const std::size_t i = index(x, y);
      const Rgba8 was = unpack(paint_[i]);
      const int a = px[3];
      write(i, {std::uint8_t((px[0] * a + was.r * (255 - a) + 127) / 255),
                std::uint8_t((px[1] * a + was.g * (255 - a) + 127) / 255),
                std::uint8_t((px[2] * a + was.b * (255 - a) + 127) / 255), 255});
      touch(label_[i]);
    }
  }
  if (x0 <= x1 && y0 <= y1) dirty(x0, y0, x1, y1);
  if (own) endStep();
}

bool PaintSurface::loadPaint(const Picture& paint) {
  steps_.clear();
  redone_.clear();
  inStep_ = false;
  std::fill(paint_.begin(), paint_.end(), pack(paper_));
  const bool fits = paint.width == width_ && paint.height == height_ &&
                    paint.rgba.size() == std::size_t(width_) * height_ * 4;
  if (fits)
    for (std::size_t i = 0; i < paint_.size(); ++i) {
      const std::uint8_t* p = &paint.rgba[i * 4];
      paint_[i] = pack({p[0], p[1], p[2], 255});
    }
  recount();
  touched_.clear();
  std::fill(regionTouched_.begin(), regionTouched_.end(), 0);
  dirty(0, 0, width_ - 1, height_ - 1);
  return fits;
}

bool PaintSurface::blank() const {
  const std::uint32_t p = pack(paper_);
  return std::all_of(paint_.begin(), paint_.end(), [p](std::uint32_t v) { return v == p; });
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

Rgba8 PaintSurface::paint(int x, int y) const {
  return unpack(paint_[index(x, y)]);
}

PictureRef PaintSurface::picture() {
  if (dirtyX0_ <= dirtyX1_) {
    const int x0 = std::max(0, dirtyX0_), y0 = std::max(0, dirtyY0_);
    const int x1 = std::min(width_ - 1, dirtyX1_), y1 = std::min(height_ - 1, dirtyY1_);
    picture_->changed(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    dirtyX0_ = 1;
    dirtyX1_ = 0;
  }
  return picture_;
}

PictureRef PaintSurface::composite() const {
  auto out = std::make_shared<Picture>("paint/composite", width_, height_);
  out->rgba = picture_->rgba;
  if (!outline_) return out;
  std::uint8_t* o = out->rgba.data();
  const std::uint8_t* line = outline_->rgba.data();
  for (std::size_t i = 0; i < paint_.size(); ++i, o += 4, line += 4) {
    const int a = line[3];
    if (a == 0) continue;
    for (int c = 0; c < 3; ++c) o[c] = std::uint8_t((o[c] * (255 - a) + line[c] * a + 127) / 255);
  }
  return out;
}

}  // namespace wumbly
