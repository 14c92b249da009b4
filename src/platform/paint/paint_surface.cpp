#include "platform/paint/paint_surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/paint/paint_surface_detail.h"

namespace wumbly {

using paint_detail::clampByte;
using paint_detail::pack;
using paint_detail::unpack;

namespace {

// A pixel counts as painted once it differs this much from the paper in some channel.
constexpr int kPaintedDifference = 24;

// Where, on the row of pixel centres at height `py`, lie the points within
// `reach` of the segment a-b: [lo, hi], or false when none do. The capsule is
// convex, so its row is one span, the hull of its end discs' and of the band
// between them (a rectangle, met at its edges). A stroke's box is mostly
// outside its round ends; a short segment (a slow finger) is nearly all
// round end, so testing only the span halves its work.
bool capsuleRow(Vec2 a, Vec2 b, float reach, float py, float& lo, float& hi) {
  lo = std::numeric_limits<float>::infinity();
  hi = -lo;
  for (const Vec2 c : {a, b}) {
    const float dy = py - c.y;
    if (std::fabs(dy) >= reach) continue;
    const float w = std::sqrt(reach * reach - dy * dy);
    lo = std::min(lo, c.x - w);
    hi = std::max(hi, c.x + w);
  }
  const Vec2 d = b - a;
  if (const float len = std::sqrt(d.x * d.x + d.y * d.y); len > 0) {
    const Vec2 n{-d.y / len * reach, d.x / len * reach};
    const Vec2 corner[4] = {a + n, b + n, b - n, a - n};
    for (int e = 0; e < 4; ++e) {
      const Vec2 p = corner[e], q = corner[(e + 1) % 4];
      if ((py < p.y && py < q.y) || (py > p.y && py > q.y)) continue;
      const float x = p.y == q.y ? p.x : p.x + (py - p.y) * (q.x - p.x) / (q.y - p.y);
      lo = std::min({lo, x, p.y == q.y ? q.x : x});
      hi = std::max({hi, x, p.y == q.y ? q.x : x});
    }
  }
  return lo <= hi;
}

}  // namespace

Rgba8 Rgba8::of(Color c) {
  return {clampByte(c.r * 255), clampByte(c.g * 255), clampByte(c.b * 255), clampByte(c.a * 255)};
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

std::uint8_t& PaintSurface::coverAt(int x, int y) {
  const int t = (y / kTile) * tilesX_ + x / kTile;
  const std::size_t k = std::size_t(tileCopy_[t]);
  if (strokeCover_.size() <= k) strokeCover_.resize(k + 1);
  std::vector<std::uint8_t>& tile = strokeCover_[k];
  if (tile.empty()) tile.assign(std::size_t(kTile) * kTile, 0);
  return tile[std::size_t(y % kTile) * kTile + x % kTile];
}

std::uint8_t PaintSurface::coverSoFar(int x, int y) const {
  const int t = (y / kTile) * tilesX_ + x / kTile;
  if (!inStep_ || tileSaved_[t] != stepId_) return 0;
  const std::size_t k = std::size_t(tileCopy_[t]);
  if (k >= strokeCover_.size() || strokeCover_[k].empty()) return 0;
  return strokeCover_[k][std::size_t(y % kTile) * kTile + x % kTile];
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

bool PaintSurface::paintedColour(Rgba8 c) const {
  return std::abs(c.r - paper_.r) > kPaintedDifference || std::abs(c.g - paper_.g) > kPaintedDifference ||
         std::abs(c.b - paper_.b) > kPaintedDifference;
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
      // Only the span that may be covered is tested: a pixel's cover is above
      // zero only within radius + 0.5 of the segment, and the span is taken a
      // pixel wider still, so rounding cannot leave out one that is.
      float lo, hi;
      if (!capsuleRow(a, b, radius + 1.5f, y + 0.5f, lo, hi)) continue;
      const int xs = std::max(x0, int(std::floor(lo - 0.5f)) - 1);
      const int xe = std::min(x1, int(std::ceil(hi - 0.5f)) + 1);
      bool saved = false;
      for (int x = xs; x <= xe; ++x) {
        // Covered fully by the stroke's earlier segments: nothing here can
        // change (its region was counted then). Most of a slow finger's
        // segment lies on the one before it.
        if (coverSoFar(x, y) == 255) continue;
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
