#include "games/kit/quiz_layout.h"

#include <string>

#include "platform/core/scene_object.h"

namespace wumbly {

void QuizLayout::relayout() {
  // The canvas is the first ancestor (or this object) with a rectangle and no parent rectangle.
  SceneObject* canvas = &object();
  while (canvas->parent() && canvas->parent()->hasRect()) canvas = canvas->parent();
  const Vec2 size = canvas->rectSize();
  if (size.x == laidOutFor_.x && size.y == laidOutFor_.y) return;
  laidOutFor_ = size;
  if (layout && size.x > 0 && size.y > 0) layout(size);
}

void QuizLayout::placeGrid(SceneObject& list, int count, int columns, float cell, float gap) {
  if (columns < 1 || count < 1) return;
  const int rows = (count + columns - 1) / columns;
  const float step = cell + gap;
  list.rect().sizeDelta = {columns * step - gap, rows * step - gap};
  for (int i = 0; i < count; ++i) {
    SceneObject* t = list.find(std::to_string(i + 1));
    if (!t) continue;
    const int row = i / columns, col = i % columns;
    // A short last row sits in the middle.
    const int inRow = row == rows - 1 ? count - row * columns : columns;
    const float x = (float(col) - float(inRow - 1) / 2) * step;
    const float y = (float(rows - 1) / 2 - float(row)) * step;
    RectTransform& r = t->rect();
    r.anchorAt({0.5f, 0.5f});
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = {cell, cell};
    r.anchoredPosition = {x, y};
  }
}

}  // namespace wumbly
