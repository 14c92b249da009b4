/*
 * Compares the screen's aspect with the canvas's reference resolution to choose which axis drives
 * scaling.
 */
#include "platform/ui/canvas_fit.h"

#include "platform/core/scene_object.h"
#include "platform/ui/screen.h"
#include "platform/ui/ui.h"

namespace wumbly {

void CanvasFit::fit() {
  auto* canvas = object().get<Canvas>();
  if (!canvas) return;
  const Screen& s = screen();
  const float screenAspect = float(s.width()) / float(s.height());
  const float layoutAspect = canvas->referenceResolution.x / canvas->referenceResolution.y;
  // With a 1920 x 1080 reference, 1024 x 768 gives 1.33 < 1.78, so 0 (width); equal aspects give
  // 1.
  const float match = screenAspect < layoutAspect ? 0.f : 1.f;
  // update() calls this repeatedly, so refresh only when the choice flips.
  if (canvas->matchWidthOrHeight != match) {
    canvas->matchWidthOrHeight = match;
    canvas->refresh();
  }
}

}  // namespace wumbly
