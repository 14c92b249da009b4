// Undo and redo: each step keeps the tiles it changed as they were before it.
#include <algorithm>
#include <utility>

#include "platform/paint/paint_surface.h"
#include "platform/paint/paint_surface_detail.h"

namespace wumbly {

using paint_detail::unpack;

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

}  // namespace wumbly
