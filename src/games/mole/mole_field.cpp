#include "games/mole/mole_field.h"

#include <algorithm>

#include "games/mole/mole_hole.h"
#include "platform/core/scene_object.h"

namespace wumbly {

void MoleField::layout() {
  SceneObject& field = object();
  const int n = field.childCount();
  if (n == 0 || columns < 1) return;
  const int rows = (n + columns - 1) / columns;
  const Vec2 size = field.rectSize();
  // The top row's knock reaches above its hole: the grid is as tall as its
  // rows plus that reach, and sits in the middle of the field with it.
  const float over = (kMoleKnockReach - kMoleHoleSize / 2) * fill / kMoleHoleSize;
  const float cell = std::max(0.f, std::min(size.x / float(columns), size.y / (float(rows) + over)));
  const float scale = cell * fill / kMoleHoleSize;
  for (int i = 0; i < n; ++i) {
    SceneObject& hole = *field.child(i);
    const int row = i / columns, col = i % columns;  // row 0 at the top
    hole.rect().anchoredPosition = {(float(col) - float(columns - 1) / 2) * cell,
                                    (float(rows - 1) / 2 - float(row) - over / 2) * cell};
    hole.setLocalScale({scale, scale, 1});
  }
}

}  // namespace wumbly
