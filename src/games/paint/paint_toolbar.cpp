/*
 * Each update reads the colour, tool and brush size from the canvas and makes the rings and the
 * stamp's icon follow, so the buttons keep no state of their own.
 */
#include "games/paint/paint_toolbar.h"

#include "platform/core/scene_object.h"
#include "platform/paint/painting_canvas.h"
#include "platform/ui/ui.h"

namespace wumbly {

namespace {

// Touches a ring only when its state differs.
void mark(const std::vector<SceneObject*>& buttons, int chosen) {
  for (int i = 0; i < int(buttons.size()); ++i)
    if (SceneObject* ring = buttons[i]->find("Selected"); ring && ring->activeSelf() != (i == chosen))
      ring->setActive(i == chosen);
}

}  // namespace

void PaintToolbar::update() {
  if (!canvas) return;
  mark(colours, canvas->colourIndex());
  mark(tools, int(canvas->tool()));
  mark(sizes, canvas->brushSize());
  if (stampIcon && !canvas->stickers.empty())
    if (PictureRef sticker = canvas->sticker(); stampIcon->sprite != sticker)
      stampIcon->sprite = std::move(sticker);
}

}  // namespace wumbly
