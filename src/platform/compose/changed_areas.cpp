#include "platform/compose/changed_areas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/render/draw_list.h"

namespace wumbly {

namespace {

constexpr float kDegrees = 180.f / 3.14159265358979f;

// Rectangles closer than this are redrawn as one: a rectangle costs a pass
// over the list and a present of its own, a few spare pixels cost less.
constexpr long kMergeSlackPixels = 48 * 48;
// More rectangles than this are joined pairwise, cheapest join first. Each
// one is a pass over the list in which every picture reaching into it is
// clipped and drawn again (and a batch of particles set up again), which
// costs more than a few spare pixels. Sixteen: each of the cloud flight's
// drifting clouds stays a rectangle of its own rather than its row joining
// into a band of mostly still sky.
constexpr std::size_t kMaxAreas = 16;
// What opaque pictures hide is cut out of the rectangles into at most this
// many pieces: the band of hills between the cloud flight's six pipes.
constexpr std::size_t kMaxUncoveredAreas = 32;
// Past this share of the screen one full redraw is cheaper than the pieces.
constexpr double kWholeScreenShare = 0.6;
// How far ahead in the other list a command is looked for before it counts
// as new: far enough for a mole popping up among a few dozen pictures.
constexpr std::size_t kLookAhead = 64;

PixelRect unite(const PixelRect& a, const PixelRect& b) {
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

long overlap(const PixelRect& a, const PixelRect& b) {
  const int w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const int h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return w > 0 && h > 0 ? long(w) * h : 0;
}

// Pixels a join adds beyond what the two already cover.
long joinCost(const PixelRect& a, const PixelRect& b) {
  return unite(a, b).area() - (a.area() + b.area() - overlap(a, b));
}

// Overlapping and nearby rectangles joined, at most kMaxAreas left.
std::vector<PixelRect> joined(std::vector<PixelRect> areas) {
  // Passes until one joins nothing; each joins what it can as it goes (a
  // frame of drifting clouds marks dozens of boxes, and starting over after
  // every join made this cubic).
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < areas.size(); ++i)
      for (std::size_t j = i + 1; j < areas.size();)
        if (joinCost(areas[i], areas[j]) <= kMergeSlackPixels) {
          areas[i] = unite(areas[i], areas[j]);
          areas.erase(areas.begin() + long(j));
          again = true;
        } else {
          ++j;
        }
  }
  while (areas.size() > kMaxAreas) {
    std::size_t bi = 0, bj = 1;
    long best = -1;
    for (std::size_t i = 0; i < areas.size(); ++i)
      for (std::size_t j = i + 1; j < areas.size(); ++j)
        if (const long c = joinCost(areas[i], areas[j]); best < 0 || c < best) {
          best = c;
          bi = i;
          bj = j;
        }
    areas[bi] = unite(areas[bi], areas[bj]);
    areas.erase(areas.begin() + long(bj));
  }
  return areas;
}

// A changed box, and how many matched commands paint before it.
struct Mark {
  PixelRect box;
  std::size_t rank;
};

// The areas without what matched opaque commands hide. A matched command
// is the same pixels on both frames, so where it is opaque nothing beneath
// it shows on either; the pixel is the same unless something changed above
// it there.
std::vector<PixelRect> uncovered(std::vector<PixelRect> areas, const std::vector<Mark>& marks,
                                 std::span<const DrawCommand> now, const std::vector<std::size_t>& matched,
                                 const OpaqueInside& opaque) {
  for (std::size_t k = 0; k < matched.size(); ++k) {
    const DrawCommand& c = now[matched[k]];
    // Only one over a change beneath it can hide anything: the far more
    // common rest is not looked up.
    const PixelRect bounds = commandBounds(c);
    if (bounds.area() < kMergeSlackPixels || std::none_of(marks.begin(), marks.end(), [&](const Mark& m) {
          return m.rank <= k && m.box.intersects(bounds);
        }))
      continue;
    const PixelRect cover = opaque(c);
    if (cover.area() < kMergeSlackPixels) continue;
    if (std::any_of(marks.begin(), marks.end(),
                    [&](const Mark& m) { return m.rank > k && m.box.intersects(cover); }))
      continue;
    std::vector<PixelRect> cut;
    for (const PixelRect& a : areas) {
      const PixelRect hole = cover.clippedTo(a);
      if (hole.area() < kMergeSlackPixels)
        cut.push_back(a);
      else
        for (const PixelRect& r : a.around(hole))
          if (!r.empty()) cut.push_back(r);
    }
    if (cut.size() > kMaxUncoveredAreas) continue;
    areas = std::move(cut);
  }
  return areas;
}

std::size_t commandHash(const DrawCommand& c) {
  std::size_t h = std::hash<const void*>()(c.picture.get());
  auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  // A float's bits, mixed in as they are (std::hash<float> runs a byte hash
  // for each, a fiftieth of a painting frame over a scene's commands); zero
  // and minus zero compare equal, so they hash alike.
  auto real = [&mix](float v) {
    if (v == 0) v = 0;
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    mix(bits);
  };
  mix(std::size_t(c.kind) | std::size_t(c.flip) << 4);
  mix(std::size_t(c.pictureVersion));
  for (float v : {c.color.r, c.color.g, c.color.b, c.color.a, c.srcX, c.srcY, c.srcW, c.srcH, c.centre.x,
                  c.centre.y, c.size.x, c.size.y, c.angle})
    real(v);
  mix(c.vertices.size());
  for (const MeshVertex& v : c.vertices)
    for (float f : {v.position.x, v.position.y, v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a})
      real(f);
  return h;
}

}  // namespace

PixelRect commandBounds(const DrawCommand& cmd) {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (cmd.kind == DrawCommand::Kind::Quad) {
    const float rad = cmd.angle / kDegrees;
    const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    const float hw = (cmd.size.x * c + cmd.size.y * s) / 2, hh = (cmd.size.x * s + cmd.size.y * c) / 2;
    x0 = cmd.centre.x - hw;
    x1 = cmd.centre.x + hw;
    y0 = cmd.centre.y - hh;
    y1 = cmd.centre.y + hh;
  } else {
    if (cmd.vertices.empty()) return {};
    x0 = x1 = cmd.vertices[0].position.x;
    y0 = y1 = cmd.vertices[0].position.y;
    for (const MeshVertex& v : cmd.vertices) {
      x0 = std::min(x0, v.position.x);
      x1 = std::max(x1, v.position.x);
      y0 = std::min(y0, v.position.y);
      y1 = std::max(y1, v.position.y);
    }
  }
  // Two pixels each way: bakes round their size up and their place to the
  // nearest pixel, and a rasteriser may touch the pixel an edge grazes.
  constexpr float kLimit = 1e7f;
  if (!(x0 > -kLimit && y0 > -kLimit && x1 < kLimit && y1 < kLimit))
    return {-1 << 24, -1 << 24, 1 << 25, 1 << 25};
  const int ix0 = int(std::floor(x0)) - 2, iy0 = int(std::floor(y0)) - 2;
  const int ix1 = int(std::ceil(x1)) + 2, iy1 = int(std::ceil(y1)) + 2;
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

std::vector<PixelRect> changedAreas(const DrawList& list, PixelRect screen, const OpaqueInside& opaque) {
  if (list.built() <= 1 || list.background() != list.previousBackground()) return {screen};
  return changedAreasBetween(list.previous(), list.commands(), screen, opaque);
}

PixelRect paintedPart(const DrawCommand& before, const DrawCommand& now) {
  if (now.kind != DrawCommand::Kind::Quad || !now.picture || before.picture != now.picture ||
      before.pictureVersion == now.pictureVersion || now.angle != 0 || now.srcW <= 0 || now.srcH <= 0)
    return {};
  DrawCommand same = before;
  same.pictureVersion = now.pictureVersion;
  if (!(same == now)) return {};
  int c[4];
  if (!now.picture->changedSince(before.pictureVersion, c) || c[2] <= 0 || c[3] <= 0) return {};
  // Source pixels to the screen; mirrored, rows count from the bottom. A
  // changed source pixel reaches the drawn pixels that sample it, up to a
  // source pixel (and the rounding of the bake's place) beyond its own.
  const float sx = now.size.x / now.srcW, sy = now.size.y / now.srcH;
  const float left = now.centre.x - now.size.x / 2, top = now.centre.y - now.size.y / 2;
  const float y0 = now.flip ? now.srcY + now.srcH - (c[1] + c[3]) : float(c[1]) - now.srcY;
  const float margin = std::max(sx, sy) + 2;
  const int x0 = int(std::floor(left + (c[0] - now.srcX) * sx - margin));
  const int x1 = int(std::ceil(left + (c[0] + c[2] - now.srcX) * sx + margin));
  const int ty0 = int(std::floor(top + y0 * sy - margin)),
            ty1 = int(std::ceil(top + (y0 + c[3]) * sy + margin));
  return PixelRect{x0, ty0, x1 - x0, ty1 - ty0}.clippedTo(commandBounds(now));
}

std::vector<PixelRect> changedAreasBetween(std::span<const DrawCommand> before,
                                           std::span<const DrawCommand> now, PixelRect screen,
                                           const OpaqueInside& opaque) {
  std::vector<std::size_t> hb(before.size()), hn(now.size());
  for (std::size_t i = 0; i < before.size(); ++i) hb[i] = commandHash(before[i]);
  for (std::size_t j = 0; j < now.size(); ++j) hn[j] = commandHash(now[j]);
  auto same = [&](std::size_t i, std::size_t j) { return hb[i] == hn[j] && before[i] == now[j]; };

  // Commands matched in painting order are the same pixels on both frames;
  // every pixel that only matched commands cover is the same on both. So
  // the boxes of the unmatched ones are all that must be drawn again.
  // Each box is ranked by how many matched commands paint before it, so a
  // matched one hides it if ranked no higher than its own place among them.
  std::vector<Mark> marks;
  std::vector<std::size_t> matched;  // indices into `now`
  auto mark = [&](const DrawCommand& c) {
    const PixelRect r = commandBounds(c).clippedTo(screen);
    if (!r.empty()) marks.push_back({r, matched.size()});
  };
  std::size_t i = 0, j = 0;
  while (i < before.size() && j < now.size()) {
    if (same(i, j)) {
      matched.push_back(j);
      ++i;
      ++j;
      continue;
    }
    if (const PixelRect part = paintedPart(before[i], now[j]); !part.empty()) {
      // Painted into where it is (a stroke on the canvas): only the part
      // the stroke changed. It hides nothing, for what it shows changed.
      if (const PixelRect r = part.clippedTo(screen); !r.empty()) marks.push_back({r, matched.size()});
      ++i;
      ++j;
      continue;
    }
    // Went (found again a little later in the old list) or came (the old
    // one found a little later in the new list), whichever skips less.
    std::size_t k = i + 1, l = j + 1;
    while (k < before.size() && k - i <= kLookAhead && !same(k, j)) ++k;
    while (l < now.size() && l - j <= kLookAhead && !same(i, l)) ++l;
    const bool wentFound = k < before.size() && k - i <= kLookAhead;
    const bool cameFound = l < now.size() && l - j <= kLookAhead;
    if (wentFound && (!cameFound || k - i <= l - j)) {
      for (; i < k; ++i) mark(before[i]);
    } else if (cameFound) {
      for (; j < l; ++j) mark(now[j]);
    } else {
      mark(before[i++]);
      mark(now[j++]);
    }
  }
  for (; i < before.size(); ++i) mark(before[i]);
  for (; j < now.size(); ++j) mark(now[j]);
  if (marks.empty()) return {};
  std::vector<PixelRect> areas;
  for (const Mark& m : marks) areas.push_back(m.box);
  areas = joined(std::move(areas));
  if (opaque) areas = uncovered(std::move(areas), marks, now, matched, opaque);
  long total = 0;
  for (const PixelRect& r : areas) total += r.area();
  if (double(total) > kWholeScreenShare * double(screen.area())) return {screen};
  return areas;
}

}  // namespace wumbly
