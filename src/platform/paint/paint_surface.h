#pragma once
// The pixels of a colouring page: the child's paint underneath, the page's
// outline drawn over it, so no stroke, fill or eraser can spoil the lines.
//
// The outline also splits the page into regions: the pixels it covers less
// than half, joined 4-connected. Each region knows its area and how many of
// its pixels are painted (differ from the paper), kept up to date on every
// write, so asking is free however large the region.
//
// Undo keeps, for each step, the 64 x 64 tiles the step changed, as they were
// before it: a stroke costs a few tiles, a fill of the whole page one copy.
// Coordinates are canvas pixels, top-left origin, pixel centres at +0.5.
#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/picture.h"

namespace wumbly {

// An 8-bit colour, as the painting canvas reports its paint colour.
struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(Rgba8, Rgba8) = default;
  static Rgba8 of(Color c);
  Color color() const { return Color::rgb255(r, g, b, a); }
};

// The regions an outline makes, as a surface measures them: `label` per pixel
// (0 under the outline), `area[id]` for ids 1..count (area[0] is unused).
struct RegionMap {
  int width = 0, height = 0;
  std::vector<std::int32_t> label;
  std::vector<int> area;
  int count() const { return int(area.size()) - 1; }
  int at(int x, int y) const { return label[std::size_t(y) * width + x]; }
};
// An outline pixel counts as line from this alpha up.
constexpr std::uint8_t kOutlineAlpha = 128;
RegionMap measureRegions(const Picture& outline);
// The area of the one region at pixel (x, y); 0 on the line or off the picture.
int measureRegionAt(const Picture& outline, int x, int y);

class PaintSurface {
 public:
  static constexpr int kTile = 64;
  // Steps kept for undo; older ones are forgotten.
  static constexpr int kUndoSteps = 20;

  // The paper is opaque whatever alpha `paper` has: the paint always is.
  PaintSurface(int width, int height, Rgba8 paper = {});
  // The picture holds the paint itself: a copy would share it.
  PaintSurface(const PaintSurface&) = delete;
  PaintSurface& operator=(const PaintSurface&) = delete;
  int width() const { return width_; }
  int height() const { return height_; }
  Rgba8 paper() const { return paper_; }

  // A fresh page: paper everywhere, `outline` (null: none) on top. An outline
  // of another size is scaled to the surface, nearest pixel. Forgets undo.
  void setOutline(PictureRef outline);
  const PictureRef& outline() const { return outline_; }

  // Everything between begin and end undoes as one step. Painting outside a
  // step makes a step of its own.
  void beginStep();
  void endStep();

  // A brush segment: the capsule from `a` to `b` with a soft one-pixel edge.
  // Within one step the segments of a stroke take the largest coverage, so
  // their overlapping soft edges do not build up into beads.
  void strokeSegment(Vec2 a, Vec2 b, float radius, Rgba8 colour);

  struct FillResult {
    int pixels = 0;  // pixels filled (soft edges not counted)
    int region = 0;  // region of the seed; 0 when the seed is on the outline
  };
  // Scanline flood fill from a pixel: its colour, within a small tolerance,
  // up to the outline and to other colours. Pixels under the outline's soft
  // edge take the colour fully (the line covers them), and soft edges of
  // painted strokes are recoloured in proportion, so no fringe of the old
  // colour is left.
  FillResult floodFill(int x, int y, Rgba8 colour);

  // A picture pressed on like a sticker, centred on `centre`, its longer
  // side `size` pixels, blended by its own alpha. One step of its own.
  void stamp(const Picture& sticker, Vec2 centre, float size);

  // Paper everywhere, as one undoable step.
  void clear();
  // Takes back the last step; redo puts it back. Any new step forgets what
  // could be redone.
  bool undo();
  bool redo();
  int undoSteps() const { return int(steps_.size()); }
  void forgetRedo();

  // The paint alone (mode 1 of a screenshot) put back, as kept from an
  // earlier visit: false, and the page left blank, when it does not fit.
  // Forgets undo.
  bool loadPaint(const Picture& paint);
  // True when no pixel differs from the paper.
  bool blank() const;
  // Grows with every change of the paint.
  std::uint64_t edits() const { return edits_; }

  // Regions.
  int regionAt(int x, int y) const;
  int regionCount() const { return int(area_.size()) - 1; }
  int regionArea(int region) const;
  int regionPainted(int region) const;
  // Regions written to since the last call, in the order first touched.
  std::vector<int> takeTouchedRegions();

  Rgba8 paint(int x, int y) const;
  bool painted(int x, int y) const { return paintedColour(paint(x, y)); }
  // The paint alone, opaque, as the picture the renderer draws under the
  // outline (which is drawn over it as a layer of its own, not copied in).
  // The picture is the same object for the surface's life and holds the
  // paint itself; its version grows, with the changed rectangle, when it
  // changes.
  PictureRef picture();
  // A new picture of the page as it looks: the outline over the paint.
  PictureRef composite() const;

 private:
  struct TileCopy {
    int tile;
    // One pixel when the tile was one colour; every pixel while its step is
    // painted (read back pixel by pixel); once the step ends, runs of one
    // colour as (count, colour) pairs where that is smaller.
    std::vector<std::uint32_t> pixels;
    bool runs = false;
  };
  struct Step {
    std::vector<TileCopy> tiles;
  };
  std::size_t index(int x, int y) const { return std::size_t(y) * width_ + x; }
  bool paintedColour(Rgba8 c) const;
  void write(std::size_t i, Rgba8 c);
  void save(int x, int y);  // the tile holding the pixel, once per step
  TileCopy copyTile(int tile) const;
  static void packTile(TileCopy& copy);
  void restoreTile(const TileCopy& copy);
  // Restores `from`'s tiles, first keeping their present pixels as a step in `to`.
  void swapStep(std::deque<Step>& from, std::deque<Step>& to);
  void saveSpan(int x0, int x1, int y);
  Rgba8 original(std::size_t i) const;
  // The stroke's coverage so far at a pixel of a tile the step has saved.
  std::uint8_t& coverAt(int x, int y);
  // The same at any pixel, 0 where the step has none, without making room for it.
  std::uint8_t coverSoFar(int x, int y) const;
  void dirty(int x0, int y0, int x1, int y1);
  void touch(int region);
  void relabel();
  void recount();

  int width_, height_;
  int tilesX_, tilesY_;
  Rgba8 paper_;
  // The paint, RGBA bytes in memory order: the pixels of picture_.
  std::shared_ptr<Picture> picture_;
  std::span<std::uint32_t> paint_;
  PictureRef outline_;
  // Region labels, a byte a pixel while the page has at most 255 regions
  // (the app's pages have a few dozen), a second byte only past that; past
  // 65,534 the rest share the last label (and count as one region).
  class RegionLabels {
   public:
    int operator[](std::size_t i) const { return high_.empty() ? low_[i] : low_[i] | high_[i] << 8; }
    std::size_t size() const { return low_.size(); }
    std::size_t lastId() const { return high_.empty() ? 255 : 65535; }
    void reset(std::size_t n, bool wide);
    void fill(std::size_t from, std::size_t to, int id);

   private:
    std::vector<std::uint8_t> low_, high_;
  };
  RegionLabels label_;
  std::vector<int> area_, paintedCount_;
  std::vector<std::uint8_t> regionTouched_;
  std::vector<int> touched_;

  bool inStep_ = false;
  std::uint32_t stepId_ = 0;
  std::deque<Step> steps_;
  std::deque<Step> redone_;
  std::vector<std::uint32_t> tileSaved_;  // step id that saved the tile
  std::vector<int> tileCopy_;             // its index in the current step
  // The stroke's largest coverage so far on each pixel, for the tiles the
  // step touched only (by their index in the step; empty until a stroke
  // covers the tile), freed when the step ends.
  std::vector<std::vector<std::uint8_t>> strokeCover_;

  // A fill's marks a pixel; between fills kLine under the outline, else kOpen.
  enum : std::uint8_t { kOpen = 0, kLine = 1, kFilled = 2, kRim = 3 };
  struct Span {
    std::size_t first, last;
  };
  std::vector<std::uint8_t> fillMark_;

  std::uint64_t edits_ = 0;
  int dirtyX0_ = 1, dirtyY0_ = 0, dirtyX1_ = 0, dirtyY1_ = 0;  // empty while x0 > x1
};

}  // namespace wumbly
