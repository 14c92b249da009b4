/*
 * Multiplies referenceWidth by the scale factor of the nearest canvas at or above the object;
 * where none is found, the scale stays 1.
 */
#include "games/kit/canvas_line_width.h"

#include "platform/core/scene_object.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui.h"

namespace wumbly {

void CanvasLineWidth::fit() {
  auto* line = object().get<LineRenderer>();
  if (!line) return;
  float scale = 1;
  for (const SceneObject* p = &object(); p; p = p->parent())
    if (auto* canvas = p->get<Canvas>()) {
      scale = canvas->scaleFactor();
      break;
    }
  line->width = referenceWidth * scale;
}

}  // namespace wumbly
