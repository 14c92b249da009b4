#include "games/paint/paint_layout.h"

#include <algorithm>
#include <cmath>

#include "games/kit/target_size.h"
#include "games/paint/game4_paint.h"
#include "games/paint/paint_pictures.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

// The 1920 x 1080 layout's sizes, in units; a smaller screen grows them to
// the minimum. A button in a row is a little smaller, so a row holds more.
constexpr float kButton = 135, kRowButton = 120, kSwatch = 100;
// A palette row wider than the 1920 x 1080 layout's (a phone on its side is
// wider than 16:9) lets its crayons grow into the room, up to this: 44 CSS
// pixels across on a 915 x 412 phone, where the kit's share of the short
// side alone would leave them 38.
constexpr float kSwatchMost = 130;
constexpr float kEdge = 30, kGap = 10, kSwatchGap = 8, kPaletteEdge = 15;
constexpr float kPageAspect = float(kPageWidth) / float(kPageHeight);
// A margin over the minimum, so rounding to pixels never takes a target under it.
constexpr float kOverMinimum = 1.03f;

// The palette in as few rows as fit `width`, the rows as even as can be,
// bottom row at `bottom`; returns the palette's height.
float placePalette(std::vector<Rect>& out, int n, float size, float left, float width, float bottom) {
  const int fit = std::max(1, int((width + kSwatchGap) / (size + kSwatchGap)));
  const int rows = (n + fit - 1) / fit;
  const int perRow = (n + rows - 1) / rows;
  for (int i = 0; i < n; ++i) {
    const int row = i / perRow, inRow = std::min(perRow, n - row * perRow);
    const float rowWidth = float(inRow) * (size + kSwatchGap) - kSwatchGap;
    const float x = left + (width - rowWidth) / 2 + float(i % perRow) * (size + kSwatchGap);
    out.push_back({x, bottom - float(rows - row) * (size + kSwatchGap) + kSwatchGap, size, size});
  }
  return float(rows) * (size + kSwatchGap) - kSwatchGap;
}

// Tools left, page buttons right, palette between them along the bottom; an
// empty plan when the columns or the palette do not fit.
PaintLayoutPlan columns(Vec2 units, float minUnits, float back, int tools, int pageButtons, int sizeButtons,
                        int swatches) {
  PaintLayoutPlan p;
  const float b = std::max(kButton, minUnits * kOverMinimum), s = std::max(kSwatch, minUnits * kOverMinimum);
  const float column = kEdge + kGap + b + kGap * 2;  // the column's share of the width
  float y = kEdge + back + kGap;
  for (int i = 0; i < tools; ++i, y += b + kGap) p.tools.push_back({kEdge + kGap, y, b, b});
  const float toolsEnd = y - kGap;
  y = kEdge;
  for (int i = 0; i < pageButtons; ++i, y += b + kGap) {
    if (i == pageButtons - sizeButtons) y += 2 * kGap;
    p.pageButtons.push_back({units.x - kEdge - kGap - b, y, b, b});
  }
  const float pageEnd = y - kGap;
  const float paletteWidth = units.x - 2 * column;
  const float rowRoom = (paletteWidth + kSwatchGap) / float(std::max(1, swatches)) - kSwatchGap;
  const float grown = std::max(s, std::min(kSwatchMost, rowRoom));
  const float paletteHeight =
      placePalette(p.swatches, swatches, grown, column, paletteWidth, units.y - kPaletteEdge);
  const bool oneRow = paletteHeight <= grown;
  if (!oneRow || std::max(toolsEnd, pageEnd) > units.y - kPaletteEdge) return {};
  p.marginLeft = p.marginRight = column;
  p.marginTop = kGap;
  p.marginBottom = paletteHeight + 2 * kPaletteEdge;
  return p;
}

// The tools and then the page buttons in rows from the top, the first row
// beside the back button (`besideBack` across, 0 when the rows stand below
// it); the page the full width below them, the palette under the page; the
// whole stack in the middle of a tall screen.
PaintLayoutPlan rows(Vec2 units, float minUnits, float back, float besideBack, int tools, int pageButtons,
                     int swatches) {
  PaintLayoutPlan p;
  p.rows = true;
  const float b = std::max(kRowButton, minUnits * kOverMinimum),
              s = std::max(kSwatch, minUnits * kOverMinimum);
  const float rowHeight = besideBack > 0 ? std::max(b, back) : b, right = units.x - kEdge;
  float x = besideBack > 0 ? kEdge + besideBack + 2 * kGap : kEdge, y = kEdge;
  auto group = [&](std::vector<Rect>& out, int n) {
    // A group that does not fit the rest of the row starts a new one.
    if (x + float(n) * (b + kGap) - kGap > right && x > kEdge) x = kEdge, y += rowHeight + kGap;
    for (int i = 0; i < n; ++i, x += b + kGap) {
      if (x + b > right) x = kEdge, y += rowHeight + kGap;
      out.push_back({x, y, b, b});
    }
  };
  group(p.tools, tools);
  group(p.pageButtons, pageButtons);
  if (besideBack <= 0) {
    // Rows clear of the back button stand in the middle of the width.
    std::vector<Rect*> all;
    for (std::vector<Rect>* g : {&p.tools, &p.pageButtons})
      for (Rect& r : *g) all.push_back(&r);
    for (std::size_t i = 0; i < all.size();) {
      std::size_t j = i;
      while (j < all.size() && all[j]->y == all[i]->y) ++j;
      const float shift = (right - (all[j - 1]->x + b)) / 2 - (all[i]->x - kEdge) / 2;
      for (std::size_t k = i; k < j; ++k) all[k]->x += shift;
      i = j;
    }
  }
  const float toolsHeight = y + rowHeight - kEdge;
  std::vector<Rect> palette;
  const float paletteHeight = placePalette(palette, swatches, s, kEdge, units.x - 2 * kEdge, 0);
  // The page as wide as the screen, unless the height leaves less.
  const float spare = units.y - 2 * kEdge - toolsHeight - paletteHeight - 2 * kGap;
  const float pageWidth = std::min(units.x - 2 * kGap, spare * kPageAspect);
  const float pageHeight = pageWidth / kPageAspect;
  // Everything stacked in the middle; the stack never rises over the first row's place.
  const float stack = toolsHeight + kGap + pageHeight + kGap + paletteHeight;
  const float top = std::max(kEdge, (units.y - stack) / 2);
  for (std::vector<Rect>* group : {&p.tools, &p.pageButtons})
    for (Rect& t : *group) t.y += top - kEdge;
  const float pageTop = top + toolsHeight + kGap;
  for (Rect& sw : palette) sw.y += pageTop + pageHeight + kGap + paletteHeight;
  p.swatches = std::move(palette);
  p.marginLeft = p.marginRight = (units.x - pageWidth) / 2;
  p.marginTop = pageTop;
  p.marginBottom = units.y - pageTop - pageHeight;
  return p;
}

float pageWidthOf(const PaintLayoutPlan& p, Vec2 units) {
  const float w = units.x - p.marginLeft - p.marginRight, h = units.y - p.marginTop - p.marginBottom;
  return std::min(w, h * kPageAspect);
}

}  // namespace

PaintLayoutPlan planPaintLayout(Vec2 units, float minUnits, float back, int tools, int pageButtons,
                                int sizeButtons, int swatches) {
  back = std::max(back, minUnits);
  PaintLayoutPlan sides = columns(units, minUnits, back, tools, pageButtons, sizeButtons, swatches);
  PaintLayoutPlan stacked = rows(units, minUnits, back, back, tools, pageButtons, swatches);
  // A tall screen's stack stands well below the back button: its rows need not keep clear of it.
  if (stacked.marginTop > 0) {
    PaintLayoutPlan below = rows(units, minUnits, back, 0, tools, pageButtons, swatches);
    if (!below.tools.empty() && below.tools.front().y > kEdge + back + kGap) stacked = std::move(below);
  }
  if (sides.tools.empty() && tools > 0) return stacked;
  return pageWidthOf(stacked, units) > pageWidthOf(sides, units) ? stacked : sides;
}

void PaintLayout::update() {
  if (screen().width() != fittedW_ || screen().height() != fittedH_) fit();
}

void PaintLayout::fit() {
  const Screen& sc = screen();
  fittedW_ = sc.width();
  fittedH_ = sc.height();
  const Canvas* ui = nullptr;
  for (const SceneObject* o = object().parent(); o && !ui; o = o->parent()) ui = o->get<Canvas>();
  if (!ui || sc.width() <= 0 || sc.height() <= 0) return;
  // As the canvas scales: the whole reference layout on screen.
  const float scale =
      std::min(float(sc.width()) / ui->referenceResolution.x, float(sc.height()) / ui->referenceResolution.y);
  const Vec2 units{float(sc.width()) / scale, float(sc.height()) / scale};
  const float minUnits = kit::minTargetPixels(sc.width(), sc.height()) / scale;
  const float backSide = back ? back->rect().sizeDelta.x : 0;
  const PaintLayoutPlan plan = planPaintLayout(units, minUnits, backSide, int(tools.size()),
                                               int(pageButtons.size()), sizeButtons, int(swatches.size()));
  auto place = [](const std::vector<SceneObject*>& objects, const std::vector<Rect>& rects) {
    for (std::size_t i = 0; i < objects.size() && i < rects.size(); ++i) {
      RectTransform& r = objects[i]->rect();
      r.anchorAt({0, 1});
      r.pivot = {0, 1};
      r.anchoredPosition = {rects[i].x, -rects[i].y};
      r.sizeDelta = {rects[i].w, rects[i].h};
      // A round button's icon keeps its share of the face.
      if (SceneObject* icon = objects[i]->find("Icon"))
        icon->rect().sizeDelta = {-rects[i].w * 0.22f, -rects[i].h * 0.22f};
    }
  };
  place(tools, plan.tools);
  place(pageButtons, plan.pageButtons);
  place(swatches, plan.swatches);
  if (game) {
    game->marginLeft = plan.marginLeft;
    game->marginRight = plan.marginRight;
    game->marginTop = plan.marginTop;
    game->marginBottom = plan.marginBottom;
    game->fitCamera();
  }
}

}  // namespace wumbly
