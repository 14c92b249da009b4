/*
 * Fits canvases to the screen, passes presses on to button subscribers, places grid children and
 * decides where a filled image takes touches. A canvas joins the event system when it awakes and
 * leaves it on destruction; in between, that system refits it at the start of its process step.
 * Grid cells are placed again on each update, so a change of size or children shows up without a
 * separate call.
 */
#include "platform/ui/ui.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/screen.h"

namespace wumbly {

void Canvas::awake() {
  engine().events().addCanvas(this);
  refresh();
}

void Canvas::onDestroy() {
  engine().events().removeCanvas(this);
}

void Canvas::refresh() {
  const Screen& s = engine().screen();
  const float lw = std::log2(s.width() / referenceResolution.x);
  const float lh = std::log2(s.height() / referenceResolution.y);
  // Blending the logarithms gives a geometric mean. For a 3840 x 1080 screen and a match of 0.5,
  // lw is 1 and lh is 0, so the scale is about 1.41.
  scale_ = std::exp2(lw + (lh - lw) * matchWidthOrHeight);
  SceneObject& o = object();
  RectTransform& r = o.rect();
  r.anchorMin = r.anchorMax = {0, 0};
  r.pivot = {0, 0};
  r.anchoredPosition = {0, 0};
  // Dividing by the scale here cancels the local scale below, so the rectangle covers exactly the
  // screen's pixels.
  r.sizeDelta = {s.width() / scale_, s.height() / scale_};
  o.setLocalScale({scale_, scale_, 1});
  o.setLocalRotation(0);
}

void Button::click() {
  // Copy: a handler may rebind the button (or destroy it) while we run.
  const auto handlers = onClick;
  for (auto& h : handlers) h();
}

void Button::pointerDown(int, Vec2) {
  ++pressedFingers_;
  const auto handlers = onPointerDown;
  for (auto& h : handlers) h();
}

void Button::pointerUp(int, Vec2) {
  // onDisable sets the count to 0 while fingers may still be down; without the clamp their later
  // release would make it negative.
  pressedFingers_ = std::max(0, pressedFingers_ - 1);
  const auto handlers = onPointerUp;
  for (auto& h : handlers) h();
}

void Button::pointerClick(int, Vec2) {
  click();
}

void GridLayout::layout() {
  SceneObject& o = object();
  std::vector<SceneObject*> kids;
  for (SceneObject* c : o.children())
    if (c->activeSelf()) kids.push_back(c);
  if (kids.empty()) return;
  const Vec2 size = o.rectSize();
  const int n = int(kids.size());
  int cols = 1;
  if (constraint == Constraint::FixedColumnCount) {
    cols = std::max(1, constraintCount);
  } else if (constraint == Constraint::FixedRowCount) {
    const int rows = std::max(1, constraintCount);
    // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
    cols = (n + rows - 1) / rows;
  } else {
    // A row has one gap fewer than cells, so one spacing is added to the width. With width 320,
    // cells of 100 and spacing 10, 330 / 110 gives 3 columns.
    cols = std::max(1, int((size.x + spacing.x) / (cellSize.x + spacing.x)));
  }
  const int rows = (n + cols - 1) / cols;
  const float gridW = cols * cellSize.x + (cols - 1) * spacing.x;
  const float gridH = rows * cellSize.y + (rows - 1) * spacing.y;
  const float left = centered ? (size.x - gridW) / 2 : 0;
  const float top = centered ? (size.y - gridH) / 2 : 0;
  for (int i = 0; i < n; ++i) {
    SceneObject* c = kids[i];
    RectTransform& r = c->rect();
    // Cells are measured from the top left corner, hence the negated y below.
    r.anchorAt({0, 1});
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = cellSize;
    const int col = i % cols, row = i / cols;
    r.anchoredPosition = {left + col * (cellSize.x + spacing.x) + cellSize.x / 2,
                          -(top + row * (cellSize.y + spacing.y) + cellSize.y / 2)};
  }
}

bool Image::showsPoint(const Rect& r, Vec2 p) const {
  if (type != ImageType::Filled || fill_ >= 1) return r.contains(p);
  switch (fillMethod) {
    case FillMethod::Horizontal:
      return r.contains(p) && p.x <= r.x + r.w * fill_;
    case FillMethod::Vertical:
      return r.contains(p) && p.y <= r.y + r.h * fill_;
    case FillMethod::VerticalTop:
      return r.contains(p) && p.y >= r.y + r.h * (1 - fill_);
    case FillMethod::Radial360:
      break;
  }
  return r.contains(p);
}

}  // namespace wumbly
